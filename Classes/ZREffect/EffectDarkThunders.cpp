/*
 * Plays one enlarged DarkChara, then a burst of thunders scattered around the origin, where
 * animation2() schedules itself again until its count runs out.
 */
#include "ZREffect/EffectDarkThunders.h"

#include "ZREffect/EffectDarkChara.h"
#include "ZREffect/EffectDarkThunder.h"

std::vector<std::string> EffectDarkThunders::sheets() const {
    return {"DarkChara", "darkthunder"};
}

engine::FiniteTimeAction* EffectDarkThunders::effectDefinition() {
    // count_ is read here, before the burst lowers it: the last thunder starts 5 x 0.2 = 1 s after
    // the first and lasts 0.56 s, which is the second wait of 1.56 s.
    return engine::Sequence::create(
        call(&EffectDarkThunders::animation1), wait(timeOf<EffectDarkChara>()),
        call(&EffectDarkThunders::animation2),
        wait(timeOf<EffectDarkThunder>() + count_ * interval_), getCallBack());
}

void EffectDarkThunders::animation1() {
    playSound("Effect_Dark_3.wav");
    // This thunder is never added or played; its height alone sets how far the DarkChara is
    // raised, 0 if it can't be made.
    EffectDarkThunder* thunder = EffectDarkThunder::create();
    float thunderHeight = thunder ? thunder->getContentSize().height : 0;
    startEffect(EffectDarkChara::create(), engine::Point(0, 0.5f * thunderHeight), 2.75f);
}

void EffectDarkThunders::animation2() {
    playSound("Effect_Lightning_0.wav");
    if (!repeatBurst(count_, interval_, &EffectDarkThunders::animation2))
        return;
    EffectDarkThunder* thunder = EffectDarkThunder::create();
    if (!thunder)
        return;
    // Separate statements fix the order of the two draws, which function arguments would leave
    // unspecified.
    float x = scatter();
    float y = scatter();
    startEffect(thunder, engine::Point(x, y + 0.4f * thunder->getContentSize().height));
}
