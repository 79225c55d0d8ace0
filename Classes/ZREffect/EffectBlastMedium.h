/*
 * Sheet Blast_1: frames 0 to 6 at 0.05 s each, drawn additively.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectBlastMedium : public CreatedEffect<EffectBlastMedium, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectBlastMedium() : CreatedEffect("Blast_1", 7, 0.05f) {}
};
