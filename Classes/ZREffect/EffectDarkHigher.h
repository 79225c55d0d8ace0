#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkHigher : public BaseEffect {
  public:
    static EffectDarkHigher* create();

  protected:
    EffectDarkHigher();
};
