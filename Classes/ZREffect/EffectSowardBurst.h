#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSowardBurst : public BaseEffectManager {
  public:
    static EffectSowardBurst* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSowardBurst() = default;

  private:
    void animation1();
    void animation2();

    float slowFactor_ = 1.5f;
};
