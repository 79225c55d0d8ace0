/*
 * Fixes the "Wind_1" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWindMedium : public CreatedEffect<EffectWindMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWindMedium() : CreatedEffect("Wind_1", 8, 0.05f) {}
};
