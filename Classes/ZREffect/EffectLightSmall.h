#pragma once

#include "ZREffect/BaseEffect.h"

class EffectLightSmall : public BaseEffect {
  public:
    static EffectLightSmall* create();

  protected:
    EffectLightSmall();
};
