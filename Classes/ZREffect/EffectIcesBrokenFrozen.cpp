/*
 * Scatters a burst of EffectIceBreak effects around the target and closes with an ice ring.
 */
#include "ZREffect/EffectIcesBrokenFrozen.h"

#include "ZREffect/EffectIce.h"
#include "ZREffect/EffectIceBreak.h"
#include "ZREffect/EffectIceRing.h"

std::vector<std::string> EffectIcesBrokenFrozen::sheets() const {
    return {"ice", "IceRing"};
}

engine::FiniteTimeAction* EffectIcesBrokenFrozen::effectDefinition() {
    // The first wait covers the burst, 7 * 0.05 = 0.35 s, plus one EffectIce, so the last block
    // can finish before the ring.
    return engine::Sequence::create(
        call(&EffectIcesBrokenFrozen::animation1), wait(timeOf<EffectIce>() + count_ * interval_),
        call(&EffectIcesBrokenFrozen::animation2), wait(timeOf<EffectIceRing>()), getCallBack());
}

void EffectIcesBrokenFrozen::animation1() {
    playSound("Effect_Ice_0.wav");
    // The method passes itself on for the next round; a false result ends this call without a new
    // block.
    if (!repeatBurst(count_, interval_, &EffectIcesBrokenFrozen::animation1))
        return;
    float x = scatter();
    float y = scatter();
    if (EffectIceBreak* iceBreak = EffectIceBreak::create()) {
        // EffectIceBreak is itself a composed effect, so it is added as a child and started
        // through effectInPosition().
        addChild(iceBreak);
        iceBreak->effectInPosition(engine::Point(x, y));
    }
}

void EffectIcesBrokenFrozen::animation2() {
    playSound("Effect_Ice_2.wav");
    startEffect(EffectIceRing::create(), engine::Point(), 2);
}
