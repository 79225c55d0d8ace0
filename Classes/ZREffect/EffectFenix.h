/*
 * Sheet fenix: frames 0 to 16 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectFenix : public CreatedEffect<EffectFenix, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectFenix() : CreatedEffect("fenix", 17, 0.05f) {}
};
