/*
 * Plays the seven frames of sheet darkmokusei once in 0.35 s with premultiplied blending.
 */
#include "ZREffect/EffectDarkMokusei.h"

EffectDarkMokusei::EffectDarkMokusei()
    : BaseEffect("darkmokusei", 7, 0.05f, engine::BlendFunc::premultiplied()) {}

EffectDarkMokusei* EffectDarkMokusei::create() {
    auto* effect = new EffectDarkMokusei();
    return engine::finishCreate(effect, effect->init());
}
