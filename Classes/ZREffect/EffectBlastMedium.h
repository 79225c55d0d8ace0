#pragma once

#include "BaseEffect.h"

class EffectBlastMedium : public BaseEffect {
  public:
    static EffectBlastMedium* create();

  protected:
    EffectBlastMedium();
};
