/*
 * Plays the ten frames of sheet Fire_1 once in half a second.
 */
#include "ZREffect/EffectFireMedium.h"

EffectFireMedium::EffectFireMedium() : BaseEffect("Fire_1", 10, 0.05f) {}

EffectFireMedium* EffectFireMedium::create() {
    auto* effect = new EffectFireMedium();
    return engine::finishCreate(effect, effect->init());
}
