#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWindJunior : public BaseEffect {
  public:
    static EffectWindJunior* create();

  protected:
    EffectWindJunior();
};
