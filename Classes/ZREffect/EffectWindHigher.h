#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWindHigher : public BaseEffect {
  public:
    static EffectWindHigher* create();

  protected:
    EffectWindHigher();
};
