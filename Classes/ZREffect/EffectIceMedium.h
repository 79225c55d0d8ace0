#pragma once

#include "ZREffect/BaseEffect.h"

class EffectIceMedium : public BaseEffect {
  public:
    static EffectIceMedium* create();

  protected:
    EffectIceMedium();
};
