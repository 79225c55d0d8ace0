#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectCrossFire : public BaseEffectManager {
  public:
    static EffectCrossFire* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectCrossFire() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
