#pragma once

#include "ZREffect/BaseEffect.h"

class EffectMokusei : public BaseEffect {
  public:
    static EffectMokusei* create();

  protected:
    EffectMokusei();
};
