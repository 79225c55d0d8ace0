/*
 * Plays the ten frames of sheet Dark_2 once in half a second.
 */
#include "ZREffect/EffectDarkHigher.h"

EffectDarkHigher::EffectDarkHigher() : BaseEffect("Dark_2", 10, 0.05f) {}

EffectDarkHigher* EffectDarkHigher::create() {
    auto* effect = new EffectDarkHigher();
    return engine::finishCreate(effect, effect->init());
}
