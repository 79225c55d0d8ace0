/*
 * Makes the "Water_2" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWaterHigher.h"

EffectWaterHigher::EffectWaterHigher() : BaseEffect("Water_2", 7, 0.05f) {}

EffectWaterHigher* EffectWaterHigher::create() {
    auto* effect = new EffectWaterHigher();
    return engine::finishCreate(effect, effect->init());
}
