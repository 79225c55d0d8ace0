#pragma once

#include "BaseEffect.h"

class EffectDarkJunior : public BaseEffect {
  public:
    static EffectDarkJunior* create();

  protected:
    EffectDarkJunior();
};
