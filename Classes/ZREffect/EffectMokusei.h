/*
 * Ties the mokusei name to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectMokusei : public CreatedEffect<EffectMokusei, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectMokusei() : CreatedEffect("mokusei", 7, 0.07f) {}
};
