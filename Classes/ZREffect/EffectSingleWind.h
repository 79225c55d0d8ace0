/*
 * Wraps a single wind effect as a composed one, with one private step that effectDefinition()
 * calls.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSingleWind : public CreatedEffect<EffectSingleWind, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleWind() = default;

  private:
    void animation();
};
