/*
 * Ties the PurpleLight name to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectPurpleLight : public CreatedEffect<EffectPurpleLight, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectPurpleLight() : CreatedEffect("PurpleLight", 7, 0.08f) {}
};
