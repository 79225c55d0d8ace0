#pragma once

#include "BaseEffectManager.h"

class EffectSingleWind : public BaseEffectManager {
  public:
    static EffectSingleWind* create();

    engine::FiniteTimeAction* effectDefinition() override;

  protected:
    EffectSingleWind() = default;

  private:
    void animation();
};
