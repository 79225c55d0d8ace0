/*
 * Plays the seventeen frames of sheet fenix once in 0.85 s.
 */
#include "ZREffect/EffectFenix.h"

EffectFenix::EffectFenix() : BaseEffect("fenix", 17, 0.05f) {}

EffectFenix* EffectFenix::create() {
    auto* effect = new EffectFenix();
    return engine::finishCreate(effect, effect->init());
}
