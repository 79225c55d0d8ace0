/*
 * Makes the "Wind_0" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWindJunior.h"

EffectWindJunior::EffectWindJunior() : BaseEffect("Wind_0", 8, 0.05f) {}

EffectWindJunior* EffectWindJunior::create() {
    auto* effect = new EffectWindJunior();
    return engine::finishCreate(effect, effect->init());
}
