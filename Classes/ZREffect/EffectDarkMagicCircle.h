/*
 * Sheet darkMagicCircle: frames 0 to 10 at 0.05 s each, blended premultiplied, not additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkMagicCircle : public CreatedEffect<EffectDarkMagicCircle, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkMagicCircle()
        : CreatedEffect("darkMagicCircle", 11, 0.05f, engine::BlendFunc::premultiplied()) {}
};
