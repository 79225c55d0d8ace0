#pragma once

#include "ZREffect/BaseEffect.h"

class EffectBlastHigher : public BaseEffect {
  public:
    static EffectBlastHigher* create();

  protected:
    EffectBlastHigher();
};
