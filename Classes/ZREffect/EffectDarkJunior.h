#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkJunior : public BaseEffect {
  public:
    static EffectDarkJunior* create();

  protected:
    EffectDarkJunior();
};
