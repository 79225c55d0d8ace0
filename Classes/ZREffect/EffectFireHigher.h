#pragma once

#include "ZREffect/BaseEffect.h"

class EffectFireHigher : public BaseEffect {
  public:
    static EffectFireHigher* create();

  protected:
    EffectFireHigher();
};
