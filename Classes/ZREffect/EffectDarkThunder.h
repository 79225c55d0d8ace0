#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkThunder : public BaseEffect {
  public:
    static EffectDarkThunder* create();

  protected:
    EffectDarkThunder();
};
