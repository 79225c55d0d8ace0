/*
 * Ties the Ice_0 sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceJunior : public CreatedEffect<EffectIceJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectIceJunior() : CreatedEffect("Ice_0", 8, 0.05f) {}
};
