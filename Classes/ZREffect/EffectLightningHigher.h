#pragma once

#include "ZREffect/BaseEffect.h"

class EffectLightningHigher : public BaseEffect {
  public:
    static EffectLightningHigher* create();

  protected:
    EffectLightningHigher();
};
