/*
 * Ties the sword sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectSowrd : public CreatedEffect<EffectSowrd, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectSowrd() : CreatedEffect("sword", 9, 0.05f) {}
};
