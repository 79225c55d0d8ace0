/*
 * Declares the three-stage whirlwind and the state of its closing burst.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectTornado : public CreatedEffect<EffectTornado, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectTornado() = default;

  private:
    void animation1();
    void animation2();
    void animation3();

    /* Both the starting value of count_ and the mark by which animation3() knows its first call. */
    static constexpr int kCount = 15;
    int count_ = kCount;
    float interval_ = 0.01f;
};
