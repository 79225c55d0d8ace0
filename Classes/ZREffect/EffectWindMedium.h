#pragma once

#include "ZREffect/BaseEffect.h"

class EffectWindMedium : public BaseEffect {
  public:
    static EffectWindMedium* create();

  protected:
    EffectWindMedium();
};
