#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectThunderMagic : public BaseEffectManager {
  public:
    static EffectThunderMagic* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectThunderMagic() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
