/*
 * Plays the ten frames of sheet Dark_0 once in half a second.
 */
#include "ZREffect/EffectDarkJunior.h"

EffectDarkJunior::EffectDarkJunior() : BaseEffect("Dark_0", 10, 0.05f) {}

EffectDarkJunior* EffectDarkJunior::create() {
    auto* effect = new EffectDarkJunior();
    return engine::finishCreate(effect, effect->init());
}
