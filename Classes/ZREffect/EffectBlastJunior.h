/*
 * Sheet Blast_0: frames 0 to 7 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectBlastJunior : public CreatedEffect<EffectBlastJunior, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectBlastJunior() : CreatedEffect("Blast_0", 8, 0.05f) {}
};
