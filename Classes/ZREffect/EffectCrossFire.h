/*
 * A timeline of two overlapping fires and a closing blast, whose private steps are run by the
 * sequence that effectDefinition() builds.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectCrossFire : public CreatedEffect<EffectCrossFire, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectCrossFire() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
