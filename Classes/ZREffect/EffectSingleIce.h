/*
 * Wraps a single ice effect as a composed one, with one private step that effectDefinition()
 * calls.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSingleIce : public CreatedEffect<EffectSingleIce, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleIce() = default;

  private:
    void animation();
};
