/*
 * Sheet Dark_1: frames 0 to 7 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkMedium : public CreatedEffect<EffectDarkMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkMedium() : CreatedEffect("Dark_1", 8, 0.05f) {}
};
