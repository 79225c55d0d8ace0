/*
 * Plays the eight frames of sheet darkthunder once in 0.56 s with premultiplied blending.
 */
#include "ZREffect/EffectDarkThunder.h"

EffectDarkThunder::EffectDarkThunder()
    : BaseEffect("darkthunder", 8, 0.07f, engine::BlendFunc::premultiplied()) {}

EffectDarkThunder* EffectDarkThunder::create() {
    auto* effect = new EffectDarkThunder();
    return engine::finishCreate(effect, effect->init());
}
