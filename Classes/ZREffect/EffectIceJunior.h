#pragma once

#include "BaseEffect.h"

class EffectIceJunior : public BaseEffect {
  public:
    static EffectIceJunior* create();

  protected:
    EffectIceJunior();
};
