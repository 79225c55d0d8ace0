#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectIceSwordBurn : public BaseEffectManager {
  public:
    static EffectIceSwordBurn* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectIceSwordBurn() = default;

  private:
    void animation1();
    void animation2();
};
