/*
 * A three-step timeline whose middle step repeats itself, drawing on a count, an interval and a
 * shared batch.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

namespace engine {
class SpriteBatchNode;
}

class EffectFireBurst : public CreatedEffect<EffectFireBurst, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectFireBurst() = default;

  private:
    void animation1();
    void animation2();
    void animation3();

    // Counted down by the burst: 5 gives six blasts, and effectDefinition() must read it before
    // they begin.
    int count_ = 5;
    float interval_ = 0.1f;
    // A child of this node, made with the timeline.
    engine::SpriteBatchNode* batch_ = nullptr;
};
