/*
 * Plays a flattened magic circle, a raised thunder and a closing effect one after another, with
 * the first two overlapping what follows them.
 */
#include "ZREffect/EffectDarkThunderMagic.h"

#include "ZREffect/EffectDarkMagicCircle.h"
#include "ZREffect/EffectDarkMokusei.h"
#include "ZREffect/EffectDarkThunder.h"

std::vector<std::string> EffectDarkThunderMagic::sheets() const {
    return {"darkMagicCircle", "darkthunder", "darkmokusei"};
}

engine::FiniteTimeAction* EffectDarkThunderMagic::effectDefinition() {
    // The circle lasts 0.55 s and the thunder 0.56 s, so the thunder starts at 0.3 s, the last
    // effect at 0.61 s and the callback at 0.96 s.
    return engine::Sequence::create(
        call(&EffectDarkThunderMagic::animation1), wait(timeOf<EffectDarkMagicCircle>() - 0.25f),
        call(&EffectDarkThunderMagic::animation2), wait(timeOf<EffectDarkThunder>() - 0.25f),
        call(&EffectDarkThunderMagic::animation3), wait(timeOf<EffectDarkMokusei>()),
        getCallBack());
}

void EffectDarkThunderMagic::animation1() {
    playSound("Effect_Lightning_2.wav");
    // Flattened after the start, since startEffect() sets a uniform scale that would overwrite it.
    if (EffectDarkMagicCircle* circle = startEffect(EffectDarkMagicCircle::create()))
        circle->setScaleY(0.75f);
}

void EffectDarkThunderMagic::animation2() {
    playSound("Effect_Lightning_0.wav");
    EffectDarkThunder* thunder = EffectDarkThunder::create();
    if (thunder)
        startEffect(thunder, engine::Point(0, 0.4f * thunder->getContentSize().height));
}

void EffectDarkThunderMagic::animation3() {
    startEffect(EffectDarkMokusei::create());
}
