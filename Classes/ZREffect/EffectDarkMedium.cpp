/*
 * Plays the eight frames of sheet Dark_1 once in 0.4 s.
 */
#include "ZREffect/EffectDarkMedium.h"

EffectDarkMedium::EffectDarkMedium() : BaseEffect("Dark_1", 8, 0.05f) {}

EffectDarkMedium* EffectDarkMedium::create() {
    auto* effect = new EffectDarkMedium();
    return engine::finishCreate(effect, effect->init());
}
