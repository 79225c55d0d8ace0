/*
 * Ties the SlashFire sheet to a BaseEffect whose protected constructor CreatedEffect can reach.
 */
#pragma once

#include "ZREffect/BaseEffect.h"
#include "ZREffect/CreatedEffect.h"

class EffectSlashFire : public CreatedEffect<EffectSlashFire, BaseEffect> {
    friend CreatedEffect;

  protected:
    EffectSlashFire() : CreatedEffect("SlashFire", 27, 0.05f) {}
};
