#pragma once

#include "ZREffect/BaseEffect.h"

class EffectSlashFire : public BaseEffect {
  public:
    static EffectSlashFire* create();

  protected:
    EffectSlashFire();
};
