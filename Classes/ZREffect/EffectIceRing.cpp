/*
 * Sets up BaseEffect with the IceRing sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectIceRing.h"

EffectIceRing::EffectIceRing() : BaseEffect("IceRing", 8, 0.075f) {}

EffectIceRing* EffectIceRing::create() {
    auto* effect = new EffectIceRing();
    return engine::finishCreate(effect, effect->init());
}
