/*
 * Ties the Lightning_2 name to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectLightningHigher : public CreatedEffect<EffectLightningHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectLightningHigher() : CreatedEffect("Lightning_2", 15, 0.05f) {}
};
