#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkMedium : public BaseEffect {
  public:
    static EffectDarkMedium* create();

  protected:
    EffectDarkMedium();
};
