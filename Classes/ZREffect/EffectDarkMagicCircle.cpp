/*
 * Plays the eleven frames of sheet darkMagicCircle once in 0.55 s with premultiplied blending.
 */
#include "ZREffect/EffectDarkMagicCircle.h"

EffectDarkMagicCircle::EffectDarkMagicCircle()
    : BaseEffect("darkMagicCircle", 11, 0.05f, engine::BlendFunc::premultiplied()) {}

EffectDarkMagicCircle* EffectDarkMagicCircle::create() {
    auto* effect = new EffectDarkMagicCircle();
    return engine::finishCreate(effect, effect->init());
}
