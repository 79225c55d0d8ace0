/*
 * Sets up BaseEffect with the mokusei name; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectMokusei.h"

EffectMokusei::EffectMokusei() : BaseEffect("mokusei", 7, 0.07f) {}

EffectMokusei* EffectMokusei::create() {
    auto* effect = new EffectMokusei();
    return engine::finishCreate(effect, effect->init());
}
