/*
 * Fixes the "Water_0" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWaterJunior : public CreatedEffect<EffectWaterJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWaterJunior() : CreatedEffect("Water_0", 8, 0.05f) {}
};
