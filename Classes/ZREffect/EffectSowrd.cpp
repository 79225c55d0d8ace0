/*
 * Sets up BaseEffect with the sword sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectSowrd.h"

EffectSowrd::EffectSowrd() : BaseEffect("sword", 9, 0.05f) {}

EffectSowrd* EffectSowrd::create() {
    auto* effect = new EffectSowrd();
    return engine::finishCreate(effect, effect->init());
}
