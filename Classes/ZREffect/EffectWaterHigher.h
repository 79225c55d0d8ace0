/*
 * Fixes the "Water_2" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWaterHigher : public CreatedEffect<EffectWaterHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWaterHigher() : CreatedEffect("Water_2", 7, 0.05f) {}
};
