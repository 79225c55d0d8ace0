#pragma once

#include "ZREffect/BaseEffect.h"

class EffectFenix : public BaseEffect {
  public:
    static EffectFenix* create();

  protected:
    EffectFenix();
};
