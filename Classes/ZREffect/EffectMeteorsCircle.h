/*
 * Composes a ring of meteors from one self-repeating step.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectMeteorsCircle : public CreatedEffect<EffectMeteorsCircle, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectMeteorsCircle() = default;

  private:
    void animation1();

    /* In degrees; steps of 45 from 360 to 0 give nine rounds, and -45 stops them. */
    int angle_ = 360;
    float interval_ = 0.05f;
};
