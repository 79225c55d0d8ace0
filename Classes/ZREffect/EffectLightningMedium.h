/*
 * Ties the Lightning_1 sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectLightningMedium : public CreatedEffect<EffectLightningMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectLightningMedium() : CreatedEffect("Lightning_1", 7, 0.05f) {}
};
