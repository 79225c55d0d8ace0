/*
 * Composes the sword drop and the water from two private steps.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSowardBurst : public CreatedEffect<EffectSowardBurst, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSowardBurst() = default;

  private:
    void animation1();
    void animation2();

    /* Shared by the frame delay, the move and the wait, which keeps them in step. */
    float slowFactor_ = 1.5f;
};
