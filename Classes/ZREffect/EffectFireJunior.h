#pragma once

#include "ZREffect/BaseEffect.h"

class EffectFireJunior : public BaseEffect {
  public:
    static EffectFireJunior* create();

  protected:
    EffectFireJunior();
};
