/*
 * Sets up BaseEffect with the Ice_2 sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectIceHigher.h"

EffectIceHigher::EffectIceHigher() : BaseEffect("Ice_2", 8, 0.075f) {}

EffectIceHigher* EffectIceHigher::create() {
    auto* effect = new EffectIceHigher();
    return engine::finishCreate(effect, effect->init());
}
