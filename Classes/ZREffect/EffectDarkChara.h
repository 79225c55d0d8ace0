#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkChara : public BaseEffect {
  public:
    static EffectDarkChara* create();

  protected:
    EffectDarkChara();
};
