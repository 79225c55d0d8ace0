#pragma once

#include "ZREffect/BaseEffect.h"

// The big ice burst turned five times about its centre, drawn once: its sheet holds the turned
// copies already added up, so the ring costs one upright copy instead of five turned ones.
class EffectIceRing : public BaseEffect {
  public:
    static EffectIceRing* create();

  protected:
    EffectIceRing();
};
