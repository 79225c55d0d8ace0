/*
 * Wraps a single fire effect as a composed one, so it can be looked up and preloaded like the
 * longer sequences.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectSingleFire : public CreatedEffect<EffectSingleFire, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSingleFire() = default;

  private:
    void animation1();
};
