/*
 * Makes the "Wind_1" effect; init() has run before finishCreate() gets the object.
 */
#include "ZREffect/EffectWindMedium.h"

EffectWindMedium::EffectWindMedium() : BaseEffect("Wind_1", 8, 0.05f) {}

EffectWindMedium* EffectWindMedium::create() {
    auto* effect = new EffectWindMedium();
    return engine::finishCreate(effect, effect->init());
}
