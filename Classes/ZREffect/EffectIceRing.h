/*
 * Ties the IceRing sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceRing : public CreatedEffect<EffectIceRing, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectIceRing() : CreatedEffect("IceRing", 8, 0.075f) {}
};
