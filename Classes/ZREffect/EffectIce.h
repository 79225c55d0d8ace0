#pragma once

#include "ZREffect/BaseEffect.h"

class EffectIce : public BaseEffect {
  public:
    static EffectIce* create();

  protected:
    EffectIce();
};
