/*
 * Sets up BaseEffect with the PurpleLight name; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectPurpleLight.h"

EffectPurpleLight::EffectPurpleLight() : BaseEffect("PurpleLight", 7, 0.08f) {}

EffectPurpleLight* EffectPurpleLight::create() {
    auto* effect = new EffectPurpleLight();
    return engine::finishCreate(effect, effect->init());
}
