/*
 * Sets up BaseEffect with the Ice_1 sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectIceMedium.h"

EffectIceMedium::EffectIceMedium() : BaseEffect("Ice_1", 8, 0.05f) {}

EffectIceMedium* EffectIceMedium::create() {
    auto* effect = new EffectIceMedium();
    return engine::finishCreate(effect, effect->init());
}
