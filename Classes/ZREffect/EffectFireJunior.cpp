/*
 * Plays the ten frames of sheet Fire_0 once in half a second.
 */
#include "ZREffect/EffectFireJunior.h"

EffectFireJunior::EffectFireJunior() : BaseEffect("Fire_0", 10, 0.05f) {}

EffectFireJunior* EffectFireJunior::create() {
    auto* effect = new EffectFireJunior();
    return engine::finishCreate(effect, effect->init());
}
