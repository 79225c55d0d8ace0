#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectDarkEye : public BaseEffectManager {
  public:
    static EffectDarkEye* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectDarkEye() = default;

  private:
    void animation1();
    void animation2();

    float eyeFactor_ = 1.7f;
    float darkFactor_ = 2.5f;
};
