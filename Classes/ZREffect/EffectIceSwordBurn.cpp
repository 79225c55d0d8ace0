/*
 * Plays an ice effect and then a blast, one after the other, each with its own sound.
 */
#include "ZREffect/EffectIceSwordBurn.h"

#include "ZREffect/EffectBlastHigher.h"
#include "ZREffect/EffectIceMedium.h"

std::vector<std::string> EffectIceSwordBurn::sheets() const {
    return {"Ice_1", "Blast_2"};
}

engine::FiniteTimeAction* EffectIceSwordBurn::effectDefinition() {
    // Each wait lasts as long as the effect started just before it, so the blast begins when the
    // ice is over and getCallBack() comes last.
    return engine::Sequence::create(
        call(&EffectIceSwordBurn::animation1), wait(timeOf<EffectIceMedium>()),
        call(&EffectIceSwordBurn::animation2), wait(timeOf<EffectBlastHigher>()), getCallBack());
}

void EffectIceSwordBurn::animation1() {
    playSound("Effect_Ice_1.wav");
    startEffect(EffectIceMedium::create());
}

void EffectIceSwordBurn::animation2() {
    playSound("Effect_Blast_0.wav");
    startEffect(EffectBlastHigher::create());
}
