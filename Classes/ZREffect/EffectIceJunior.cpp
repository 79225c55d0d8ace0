/*
 * Sets up BaseEffect with the Ice_0 sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectIceJunior.h"

EffectIceJunior::EffectIceJunior() : BaseEffect("Ice_0", 8, 0.05f) {}

EffectIceJunior* EffectIceJunior::create() {
    auto* effect = new EffectIceJunior();
    return engine::finishCreate(effect, effect->init());
}
