#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectIceBreak : public BaseEffectManager {
  public:
    static EffectIceBreak* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectIceBreak() = default;

  private:
    void animation1();
    void animation2();
};
