/*
 * Plays the thirty frames of sheet ice once in 1.5 s.
 */
#include "ZREffect/EffectIce.h"

EffectIce::EffectIce() : BaseEffect("ice", 30, 0.05f) {}

EffectIce* EffectIce::create() {
    auto* effect = new EffectIce();
    return engine::finishCreate(effect, effect->init());
}
