/*
 * Sets up BaseEffect with the SlashFire sheet; create() runs init() before finishCreate().
 */
#include "ZREffect/EffectSlashFire.h"

EffectSlashFire::EffectSlashFire() : BaseEffect("SlashFire", 27, 0.05f) {}

EffectSlashFire* EffectSlashFire::create() {
    auto* effect = new EffectSlashFire();
    return engine::finishCreate(effect, effect->init());
}
