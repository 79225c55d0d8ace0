#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWaterJunior : public BaseEffect {
  public:
    static EffectWaterJunior* create();

  protected:
    EffectWaterJunior();
};
