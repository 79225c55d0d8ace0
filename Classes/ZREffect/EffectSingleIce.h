#pragma once

#include "BaseEffectManager.h"

class EffectSingleIce : public BaseEffectManager {
  public:
    static EffectSingleIce* create();

    engine::FiniteTimeAction* effectDefinition() override;

  protected:
    EffectSingleIce() = default;

  private:
    void animation();
};
