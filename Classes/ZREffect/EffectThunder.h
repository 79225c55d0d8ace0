/*
 * Fixes the "thunder" constructor arguments; friendship opens the protected constructor to
 * CreatedEffect.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectThunder : public CreatedEffect<EffectThunder, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectThunder() : CreatedEffect("thunder", 8, 0.07f) {}
};
