/*
 * Ties the lightSmall name to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectLightSmall : public CreatedEffect<EffectLightSmall, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectLightSmall() : CreatedEffect("lightSmall", 10, 0.085f) {}
};
