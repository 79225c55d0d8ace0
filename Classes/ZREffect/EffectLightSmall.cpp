/*
 * Sets up BaseEffect with the lightSmall name; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectLightSmall.h"

EffectLightSmall::EffectLightSmall() : BaseEffect("lightSmall", 10, 0.085f) {}

EffectLightSmall* EffectLightSmall::create() {
    auto* effect = new EffectLightSmall();
    return engine::finishCreate(effect, effect->init());
}
