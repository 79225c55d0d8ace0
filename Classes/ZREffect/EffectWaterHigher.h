#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWaterHigher : public BaseEffect {
  public:
    static EffectWaterHigher* create();

  protected:
    EffectWaterHigher();
};
