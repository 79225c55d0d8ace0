/*
 * Sheet Dark_0: frames 0 to 9 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkJunior : public CreatedEffect<EffectDarkJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkJunior() : CreatedEffect("Dark_0", 10, 0.05f) {}
};
