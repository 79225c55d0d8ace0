#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSingleWind : public BaseEffectManager {
  public:
    static EffectSingleWind* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleWind() = default;

  private:
    void animation();
};
