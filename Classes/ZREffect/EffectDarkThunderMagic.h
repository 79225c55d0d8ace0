#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectDarkThunderMagic : public BaseEffectManager {
  public:
    static EffectDarkThunderMagic* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectDarkThunderMagic() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
