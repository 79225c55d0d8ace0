#pragma once

#include "BaseEffect.h"

class EffectFireMedium : public BaseEffect {
  public:
    static EffectFireMedium* create();

  protected:
    EffectFireMedium();
};
