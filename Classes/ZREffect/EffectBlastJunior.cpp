/*
 * Plays the eight frames of sheet Blast_0 once in 0.4 s.
 */
#include "ZREffect/EffectBlastJunior.h"

EffectBlastJunior::EffectBlastJunior() : BaseEffect("Blast_0", 8, 0.05f) {}

EffectBlastJunior* EffectBlastJunior::create() {
    auto* effect = new EffectBlastJunior();
    return engine::finishCreate(effect, effect->init());
}
