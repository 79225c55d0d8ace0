/*
 * Plays a whirlwind in three stages: a mirrored pair, a single gust, then a burst of scattered
 * gusts.
 */
#include "ZREffect/EffectTornado.h"

#include "ZREffect/EffectWindJunior.h"
#include "ZREffect/EffectWindMedium.h"

std::vector<std::string> EffectTornado::sheets() const {
    return {"Wind_0", "Wind_1"};
}

engine::FiniteTimeAction* EffectTornado::effectDefinition() {
    // The last wait is stretched by the burst's length, 15 * 0.01 = 0.15 s with the initial
    // values, so that getCallBack() waits for late gusts too.
    return engine::Sequence::create(
        call(&EffectTornado::animation1), wait(timeOf<EffectWindJunior>()),
        call(&EffectTornado::animation2), wait(timeOf<EffectWindMedium>()),
        call(&EffectTornado::animation3), wait(timeOf<EffectWindMedium>() + count_ * interval_),
        getCallBack());
}

void EffectTornado::animation1() {
    playSound("Effect_Wind_1.wav");
    startEffect(EffectWindJunior::create());
    if (EffectWindJunior* mirrored = startEffect(EffectWindJunior::create()))
        mirrored->setFlipX(true);
}

void EffectTornado::animation2() {
    playSound("Effect_Wind_1.wav");
    startEffect(EffectWindMedium::create());
}

void EffectTornado::animation3() {
    // One crack of thunder as the whirl breaks up, not one per gust.
    if (count_ == kCount)
        playSound("Effect_Lightning_2.wav");
    // On false this call starts no gust.
    if (!repeatBurst(count_, interval_, &EffectTornado::animation3))
        return;
    // Separate statements fix the order of the two draws; as arguments of one call it would be
    // unspecified.
    float x = scatter();
    float y = scatter();
    startEffect(EffectWindMedium::create(), engine::Point(x, y));
}
