#pragma once

#include "ZREffect/BaseEffect.h"

class EffectIceJunior : public BaseEffect {
  public:
    static EffectIceJunior* create();

  protected:
    EffectIceJunior();
};
