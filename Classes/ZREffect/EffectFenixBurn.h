#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

namespace engine {
class SpriteBatchNode;
}

class EffectFenixBurn : public CreatedEffect<EffectFenixBurn, BaseEffectManager> {
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectFenixBurn() = default;

  private:
    void animation1();
    void animation2();
    // Runs when a slash has shown its last frame.
    void animation3(engine::Node* slash);

    static constexpr float kSlashInterval = 0.05f;
    int count_ = 25;
    // Children of this node, made with the timeline.
    engine::SpriteBatchNode* slashBatch_ = nullptr;
    engine::SpriteBatchNode* lightningBatch_ = nullptr;
};
