/*
 * Sheet darkmokusei: frames 0 to 6 at 0.05 s each, blended premultiplied, not additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkMokusei : public CreatedEffect<EffectDarkMokusei, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkMokusei()
        : CreatedEffect("darkmokusei", 7, 0.05f, engine::BlendFunc::premultiplied()) {}
};
