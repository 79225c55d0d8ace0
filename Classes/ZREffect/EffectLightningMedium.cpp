/*
 * Sets up BaseEffect with the Lightning_1 sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectLightningMedium.h"

EffectLightningMedium::EffectLightningMedium() : BaseEffect("Lightning_1", 7, 0.05f) {}

EffectLightningMedium* EffectLightningMedium::create() {
    auto* effect = new EffectLightningMedium();
    return engine::finishCreate(effect, effect->init());
}
