/*
 * Ties the Ice_2 sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceHigher : public CreatedEffect<EffectIceHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectIceHigher() : CreatedEffect("Ice_2", 8, 0.075f) {}
};
