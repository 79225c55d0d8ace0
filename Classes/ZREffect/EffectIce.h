/*
 * Sheet ice: frames 0 to 29 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectIce : public CreatedEffect<EffectIce, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectIce() : CreatedEffect("ice", 30, 0.05f) {}
};
