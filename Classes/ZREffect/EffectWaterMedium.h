#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWaterMedium : public BaseEffect {
  public:
    static EffectWaterMedium* create();

  protected:
    EffectWaterMedium();
};
