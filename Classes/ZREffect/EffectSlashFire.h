#pragma once

#include "BaseEffect.h"

class EffectSlashFire : public BaseEffect {
  public:
    static EffectSlashFire* create();

  protected:
    EffectSlashFire();
};
