/*
 * Sets up BaseEffect with the Lightning_2 name; create() runs init() and passes the result to
 * finishCreate().
 */
#include "ZREffect/EffectLightningHigher.h"

EffectLightningHigher::EffectLightningHigher() : BaseEffect("Lightning_2", 15, 0.05f) {}

EffectLightningHigher* EffectLightningHigher::create() {
    auto* effect = new EffectLightningHigher();
    return engine::finishCreate(effect, effect->init());
}
