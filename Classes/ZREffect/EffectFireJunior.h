#pragma once

#include "BaseEffect.h"

class EffectFireJunior : public BaseEffect {
  public:
    static EffectFireJunior* create();

  protected:
    EffectFireJunior();
};
