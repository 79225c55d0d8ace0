/*
 * Ties the Ice_1 sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceMedium : public CreatedEffect<EffectIceMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectIceMedium() : CreatedEffect("Ice_1", 8, 0.05f) {}
};
