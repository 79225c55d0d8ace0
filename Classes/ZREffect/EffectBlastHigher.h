/*
 * Sheet Blast_2: frames 0 to 9 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectBlastHigher : public CreatedEffect<EffectBlastHigher, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectBlastHigher() : CreatedEffect("Blast_2", 10, 0.05f) {}
};
