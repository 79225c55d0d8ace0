/*
 * Makes the "Water_1" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWaterMedium.h"

EffectWaterMedium::EffectWaterMedium() : BaseEffect("Water_1", 15, 0.05f) {}

EffectWaterMedium* EffectWaterMedium::create() {
    auto* effect = new EffectWaterMedium();
    return engine::finishCreate(effect, effect->init());
}
