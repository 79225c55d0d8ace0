/*
 * Sheet Fire_0: frames 0 to 9 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectFireJunior : public CreatedEffect<EffectFireJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectFireJunior() : CreatedEffect("Fire_0", 10, 0.05f) {}
};
