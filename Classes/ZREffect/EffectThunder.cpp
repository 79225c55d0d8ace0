/*
 * Makes the "thunder" effect and passes init()'s result on to finishCreate().
 */
#include "ZREffect/EffectThunder.h"

EffectThunder::EffectThunder() : BaseEffect("thunder", 8, 0.07f) {}

EffectThunder* EffectThunder::create() {
    auto* effect = new EffectThunder();
    return engine::finishCreate(effect, effect->init());
}
