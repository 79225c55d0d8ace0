/*
 * Sets up BaseEffect with the Lightning_0 sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectLightningJunior.h"

EffectLightningJunior::EffectLightningJunior() : BaseEffect("Lightning_0", 8, 0.05f) {}

EffectLightningJunior* EffectLightningJunior::create() {
    auto* effect = new EffectLightningJunior();
    return engine::finishCreate(effect, effect->init());
}
