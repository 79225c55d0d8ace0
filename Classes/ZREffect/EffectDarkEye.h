/*
 * A two-step timeline, lights and then a dark effect, timed by two factors.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkEye : public CreatedEffect<EffectDarkEye, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectDarkEye() = default;

  private:
    void animation1();
    void animation2();

    /* Both factors multiply the time of one purple light, not of the dark effect. */
    float eyeFactor_ = 1.7f;
    float darkFactor_ = 2.5f;
};
