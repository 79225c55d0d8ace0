#pragma once

#include "ZREffect/BaseEffect.h"

class EffectBlastJunior : public BaseEffect {
  public:
    static EffectBlastJunior* create();

  protected:
    EffectBlastJunior();
};
