#pragma once

#include "ZREffect/BaseEffect.h"

class EffectDarkMokusei : public BaseEffect {
  public:
    static EffectDarkMokusei* create();

  protected:
    EffectDarkMokusei();
};
