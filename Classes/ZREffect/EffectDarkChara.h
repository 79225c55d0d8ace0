/*
 * Sheet DarkChara: frames 0 to 3 at 0.1 s each, blended premultiplied, not additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkChara : public CreatedEffect<EffectDarkChara, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkChara() : CreatedEffect("DarkChara", 4, 0.1f, engine::BlendFunc::premultiplied()) {}
};
