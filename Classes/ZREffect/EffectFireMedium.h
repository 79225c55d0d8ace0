/*
 * Sheet Fire_1: frames 0 to 9 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectFireMedium : public CreatedEffect<EffectFireMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectFireMedium() : CreatedEffect("Fire_1", 10, 0.05f) {}
};
