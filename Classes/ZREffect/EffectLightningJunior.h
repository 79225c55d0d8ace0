#pragma once

#include "ZREffect/BaseEffect.h"

class EffectLightningJunior : public BaseEffect {
  public:
    static EffectLightningJunior* create();

  protected:
    EffectLightningJunior();
};
