/*
 * Composes ice and blast from two private steps, which effectDefinition() puts in order; friend
 * CreatedEffect can reach the protected constructor.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectIceSwordBurn : public CreatedEffect<EffectIceSwordBurn, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectIceSwordBurn() = default;

  private:
    void animation1();
    void animation2();
};
