#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkMagicCircle : public BaseEffect {
  public:
    static EffectDarkMagicCircle* create();

  protected:
    EffectDarkMagicCircle();
};
