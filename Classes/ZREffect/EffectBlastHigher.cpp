/*
 * Plays the ten frames of sheet Blast_2 once in half a second.
 */
#include "ZREffect/EffectBlastHigher.h"

EffectBlastHigher::EffectBlastHigher() : BaseEffect("Blast_2", 10, 0.05f) {}

EffectBlastHigher* EffectBlastHigher::create() {
    auto* effect = new EffectBlastHigher();
    return engine::finishCreate(effect, effect->init());
}
