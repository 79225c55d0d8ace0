#pragma once

#include "BaseEffect.h"

class EffectWindHigher : public BaseEffect {
  public:
    static EffectWindHigher* create();

  protected:
    EffectWindHigher();
};
