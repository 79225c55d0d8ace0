#pragma once

#include "ZREffect/BaseEffect.h"

class EffectBlastMedium : public BaseEffect {
  public:
    static EffectBlastMedium* create();

  protected:
    EffectBlastMedium();
};
