#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectMeteor : public CreatedEffect<EffectMeteor, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectMeteor() = default;

  private:
    void animation1();
    // Runs when the slash has shown its last frame.
    void animation2(engine::Node* slash);
};
