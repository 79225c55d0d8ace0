/*
 * Makes the "Water_0" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWaterJunior.h"

EffectWaterJunior::EffectWaterJunior() : BaseEffect("Water_0", 8, 0.05f) {}

EffectWaterJunior* EffectWaterJunior::create() {
    auto* effect = new EffectWaterJunior();
    return engine::finishCreate(effect, effect->init());
}
