/*
 * A timeline of one opening effect and a self-repeating burst of thunders.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkThunders : public CreatedEffect<EffectDarkThunders, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectDarkThunders() = default;

  private:
    void animation1();
    void animation2();

    /* Gives six thunders, not five, and is used up by the burst, so a finished object can't repeat
       it. */
    int count_ = 5;
    float interval_ = 0.2f;
};
