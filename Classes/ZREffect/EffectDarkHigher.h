/*
 * Sheet Dark_2: frames 0 to 9, at 0.05 s each unless setFrameDelay() changes it.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkHigher : public CreatedEffect<EffectDarkHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectDarkHigher() : CreatedEffect("Dark_2", 10, 0.05f) {}
};
