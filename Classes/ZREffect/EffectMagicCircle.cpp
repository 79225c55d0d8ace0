/*
 * Sets up BaseEffect with the magicCircle name; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectMagicCircle.h"

EffectMagicCircle::EffectMagicCircle() : BaseEffect("magicCircle", 11, 0.05f) {}

EffectMagicCircle* EffectMagicCircle::create() {
    auto* effect = new EffectMagicCircle();
    return engine::finishCreate(effect, effect->init());
}
