#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSingleFire : public BaseEffectManager {
  public:
    static EffectSingleFire* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleFire() = default;

  private:
    void animation1();
};
