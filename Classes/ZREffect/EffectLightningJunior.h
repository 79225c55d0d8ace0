/*
 * Ties the Lightning_0 sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectLightningJunior : public CreatedEffect<EffectLightningJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectLightningJunior() : CreatedEffect("Lightning_0", 8, 0.05f) {}
};
