/*
 * Plays the seven frames of sheet Blast_1 once in 0.35 s.
 */
#include "ZREffect/EffectBlastMedium.h"

EffectBlastMedium::EffectBlastMedium() : BaseEffect("Blast_1", 7, 0.05f) {}

EffectBlastMedium* EffectBlastMedium::create() {
    auto* effect = new EffectBlastMedium();
    return engine::finishCreate(effect, effect->init());
}
