#pragma once

#include "ZREffect/BaseEffect.h"

class EffectThunder : public BaseEffect {
  public:
    static EffectThunder* create();

  protected:
    EffectThunder();
};
