#pragma once

#include "ZREffect/BaseEffectManager.h"

class EffectSingleLightning : public BaseEffectManager {
  public:
    static EffectSingleLightning* create();

    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleLightning() = default;

  private:
    void animation();
};
