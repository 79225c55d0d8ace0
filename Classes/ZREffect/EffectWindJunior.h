/*
 * Fixes the "Wind_0" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWindJunior : public CreatedEffect<EffectWindJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWindJunior() : CreatedEffect("Wind_0", 8, 0.05f) {}
};
