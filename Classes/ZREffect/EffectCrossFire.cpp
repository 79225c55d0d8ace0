/*
 * Plays a fire, a mirrored second fire and an enlarged blast at this node's origin, with the first
 * two waits cut short so that neighbours overlap.
 */
#include "ZREffect/EffectCrossFire.h"

#include "ZREffect/EffectBlastMedium.h"
#include "ZREffect/EffectFireMedium.h"

std::vector<std::string> EffectCrossFire::sheets() const {
    return {"Fire_1", "Blast_1"};
}

engine::FiniteTimeAction* EffectCrossFire::effectDefinition() {
    // A fire lasts 0.5 s and the blast 0.35 s, so the second fire starts at 0.25 s, the blast at
    // 0.6 s and the callback at 0.95 s.
    return engine::Sequence::create(
        call(&EffectCrossFire::animation1), wait(timeOf<EffectFireMedium>() - 0.25f),
        call(&EffectCrossFire::animation2), wait(timeOf<EffectFireMedium>() - 0.15f),
        call(&EffectCrossFire::animation3), wait(timeOf<EffectBlastMedium>()), getCallBack());
}

void EffectCrossFire::animation1() {
    playSound("Effect_Fire_1.wav");
    startEffect(EffectFireMedium::create());
}

void EffectCrossFire::animation2() {
    if (EffectFireMedium* fire = startEffect(EffectFireMedium::create()))
        fire->setFlipX(true);
}

void EffectCrossFire::animation3() {
    playSound("Effect_Blast_1.wav");
    startEffect(EffectBlastMedium::create(), engine::Point(), 1.25f);
}
