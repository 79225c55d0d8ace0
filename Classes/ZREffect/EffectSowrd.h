#pragma once

#include "ZREffect/BaseEffect.h"

class EffectSowrd : public BaseEffect {
  public:
    static EffectSowrd* create();

  protected:
    EffectSowrd();
};
