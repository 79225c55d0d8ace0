/*
 * Sheet Fire_2: frames 0 to 7 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectFireHigher : public CreatedEffect<EffectFireHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectFireHigher() : CreatedEffect("Fire_2", 8, 0.05f) {}
};
