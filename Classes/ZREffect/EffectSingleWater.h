#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSingleWater : public BaseEffectManager {
  public:
    static EffectSingleWater* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleWater() = default;

  private:
    void animation();
};
