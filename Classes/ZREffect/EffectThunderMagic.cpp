/*
 * Plays a lightning spell in three stages, queued by effectDefinition() as calls with waits
 * between them.
 */
#include "ZREffect/EffectThunderMagic.h"

#include "ZREffect/EffectMagicCircle.h"
#include "ZREffect/EffectMokusei.h"
#include "ZREffect/EffectThunder.h"

std::vector<std::string> EffectThunderMagic::sheets() const {
    return {"magicCircle", "thunder", "mokusei"};
}

engine::FiniteTimeAction* EffectThunderMagic::effectDefinition() {
    // The first two waits are 0.25 s shorter than the effect they follow, so the next stage
    // overlaps its end; the last is full, so getCallBack() comes after it.
    return engine::Sequence::create(
        call(&EffectThunderMagic::animation1), wait(timeOf<EffectMagicCircle>() - 0.25f),
        call(&EffectThunderMagic::animation2), wait(timeOf<EffectThunder>() - 0.25f),
        call(&EffectThunderMagic::animation3), wait(timeOf<EffectMokusei>()), getCallBack());
}

void EffectThunderMagic::animation1() {
    playSound("Effect_Lightning_2.wav");
    if (EffectMagicCircle* circle = startEffect(EffectMagicCircle::create()))
        circle->setScaleY(0.75f);
}

void EffectThunderMagic::animation2() {
    playSound("Effect_Lightning_0.wav");
    // Held in a variable because the offset is 0.4 of its own height.
    EffectThunder* thunder = EffectThunder::create();
    if (thunder)
        startEffect(thunder, engine::Point(0, 0.4f * thunder->getContentSize().height));
}

void EffectThunderMagic::animation3() {
    startEffect(EffectMokusei::create());
}
