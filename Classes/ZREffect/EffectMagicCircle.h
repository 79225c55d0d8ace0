/*
 * Ties the magicCircle name to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectMagicCircle : public CreatedEffect<EffectMagicCircle, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectMagicCircle() : CreatedEffect("magicCircle", 11, 0.05f) {}
};
