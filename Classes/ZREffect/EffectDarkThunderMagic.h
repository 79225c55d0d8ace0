/*
 * A three-step timeline of circle, thunder and closing effect; the steps add their effects to this
 * node as the sequence reaches them.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectDarkThunderMagic : public CreatedEffect<EffectDarkThunderMagic, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectDarkThunderMagic() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
