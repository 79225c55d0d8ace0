/*
 * Wraps a single water effect as a composed one, with one private step that effectDefinition()
 * calls.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSingleWater : public CreatedEffect<EffectSingleWater, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleWater() = default;

  private:
    void animation();
};
