/*
 * Wraps a single lightning effect as a composed one, with one private step that effectDefinition()
 * calls.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSingleLightning : public CreatedEffect<EffectSingleLightning, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleLightning() = default;

  private:
    void animation();
};
