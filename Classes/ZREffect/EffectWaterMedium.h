/*
 * Fixes the "Water_1" constructor arguments; CreatedEffect reaches the protected constructor as a
 * friend.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectWaterMedium : public CreatedEffect<EffectWaterMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectWaterMedium() : CreatedEffect("Water_1", 15, 0.05f) {}
};
