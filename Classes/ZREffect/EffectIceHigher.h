#pragma once

#include "ZREffect/BaseEffect.h"

class EffectIceHigher : public BaseEffect {
  public:
    static EffectIceHigher* create();

  protected:
    EffectIceHigher();
};
