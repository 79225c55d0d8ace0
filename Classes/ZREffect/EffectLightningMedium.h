#pragma once

#include "ZREffect/BaseEffect.h"

class EffectLightningMedium : public BaseEffect {
  public:
    static EffectLightningMedium* create();

  protected:
    EffectLightningMedium();
};
