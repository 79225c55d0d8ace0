/*
 * Composes the ice burst and the closing ring; both the repeats and the total wait depend on the
 * two fields.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

class EffectIcesBrokenFrozen : public CreatedEffect<EffectIcesBrokenFrozen, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectIcesBrokenFrozen() = default;

  private:
    void animation1();
    void animation2();

    /* Also sets the length of the first wait in effectDefinition(). */
    int count_ = 7;
    float interval_ = 0.05f;
};
