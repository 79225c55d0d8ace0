/*
 * Makes the "Wind_2" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWindHigher.h"

EffectWindHigher::EffectWindHigher() : BaseEffect("Wind_2", 15, 0.05f) {}

EffectWindHigher* EffectWindHigher::create() {
    auto* effect = new EffectWindHigher();
    return engine::finishCreate(effect, effect->init());
}
