#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSingleIce : public BaseEffectManager {
  public:
    static EffectSingleIce* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleIce() = default;

  private:
    void animation();
};
