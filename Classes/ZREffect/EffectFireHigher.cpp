/*
 * Plays the eight frames of sheet Fire_2 once in 0.4 s.
 */
#include "ZREffect/EffectFireHigher.h"

EffectFireHigher::EffectFireHigher() : BaseEffect("Fire_2", 8, 0.05f) {}

EffectFireHigher* EffectFireHigher::create() {
    auto* effect = new EffectFireHigher();
    return engine::finishCreate(effect, effect->init());
}
