/*
 * Sheet darkthunder: frames 0 to 7 at 0.07 s each, blended premultiplied, not additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkThunder : public CreatedEffect<EffectDarkThunder, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkThunder()
        : CreatedEffect("darkthunder", 8, 0.07f, engine::BlendFunc::premultiplied()) {}
};
