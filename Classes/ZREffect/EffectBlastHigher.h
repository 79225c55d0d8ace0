#pragma once

#include "BaseEffect.h"

class EffectBlastHigher : public BaseEffect {
  public:
    static EffectBlastHigher* create();

  protected:
    EffectBlastHigher();
};
