/*
 * Fixes the "Wind_2" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWindHigher : public CreatedEffect<EffectWindHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWindHigher() : CreatedEffect("Wind_2", 15, 0.05f) {}
};
