#pragma once

#include "ZREffect/BaseEffect.h"

class EffectPurpleLight : public BaseEffect {
  public:
    static EffectPurpleLight* create();

  protected:
    EffectPurpleLight();
};
