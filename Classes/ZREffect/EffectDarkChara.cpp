/*
 * Plays the four frames of sheet DarkChara once in 0.4 s with premultiplied blending.
 */
#include "ZREffect/EffectDarkChara.h"

EffectDarkChara::EffectDarkChara()
    : BaseEffect("DarkChara", 4, 0.1f, engine::BlendFunc::premultiplied()) {}

EffectDarkChara* EffectDarkChara::create() {
    auto* effect = new EffectDarkChara();
    return engine::finishCreate(effect, effect->init());
}
