#pragma once

#include "ZREffect/BaseEffect.h"

class EffectFireMedium : public BaseEffect {
  public:
    static EffectFireMedium* create();

  protected:
    EffectFireMedium();
};
