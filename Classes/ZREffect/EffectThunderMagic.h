/*
 * Declares a three-stage lightning effect whose private steps run only when the timeline built by
 * effectDefinition() reaches them.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectThunderMagic : public CreatedEffect<EffectThunderMagic, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectThunderMagic() = default;

  private:
    void animation1();
    void animation2();
    void animation3();
};
