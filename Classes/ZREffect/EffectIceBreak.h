/*
 * Composes the ice drop from two private steps, which effectDefinition() chains; being a friend,
 * CreatedEffect can reach the protected constructor.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceBreak : public CreatedEffect<EffectIceBreak, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectIceBreak() = default;

  private:
    void animation1();
    void animation2();
};
