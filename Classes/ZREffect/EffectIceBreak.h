#pragma once

#include "BaseEffectManager.h"

class EffectIceBreak : public BaseEffectManager {
  public:
    static EffectIceBreak* create();

    engine::FiniteTimeAction* effectDefinition() override;

  protected:
    EffectIceBreak() = default;

  private:
    void animation1();
    void animation2();
};
