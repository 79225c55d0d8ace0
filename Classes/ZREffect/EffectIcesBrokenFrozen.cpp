#include "EffectIcesBrokenFrozen.h"

#include "EffectIce.h"
#include "EffectIceBreak.h"
#include "EffectIceHigher.h"

EffectIcesBrokenFrozen* EffectIcesBrokenFrozen::create() {
    auto* effect = new EffectIcesBrokenFrozen();
    return engine::finishCreate(effect, effect->init());
}

engine::FiniteTimeAction* EffectIcesBrokenFrozen::effectDefinition() {
    return engine::Sequence::create(
        call(&EffectIcesBrokenFrozen::animation1), wait(timeOf<EffectIce>() + count_ * interval_),
        call(&EffectIcesBrokenFrozen::animation2), wait(timeOf<EffectIceHigher>()), getCallBack());
}

void EffectIcesBrokenFrozen::animation1() {
    playSound("Effect_Ice_0.wav");
    if (!repeatBurst(count_, interval_, &EffectIcesBrokenFrozen::animation1))
        return;
    float x = scatter();
    float y = scatter();
    if (EffectIceBreak* iceBreak = EffectIceBreak::create()) {
        addChild(iceBreak);
        iceBreak->effectInPosition(engine::Point(x, y));
    }
}

void EffectIcesBrokenFrozen::animation2() {
    playSound("Effect_Ice_2.wav");
    for (int i = 0; i < ringCount_; ++i)
        if (EffectIceHigher* ice = startEffect(EffectIceHigher::create(), engine::Point(), 2))
            ice->setRotation(72.0f * static_cast<float>(i));
}
