#pragma once

#include "BaseEffect.h"

class EffectIceMedium : public BaseEffect {
  public:
    static EffectIceMedium* create();

  protected:
    EffectIceMedium();
};
