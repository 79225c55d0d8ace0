#pragma once

#include "ZREffect/BaseEffect.h"

class EffectMagicCircle : public BaseEffect {
  public:
    static EffectMagicCircle* create();

  protected:
    EffectMagicCircle();
};
