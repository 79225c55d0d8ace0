/*
 * Declares a managed effect that supplies its own timeline and sheet list and keeps its tuning
 * values as members.
 */
#pragma once

#include "ZREffect/BaseEffectManager.h"
#include "ZREffect/CreatedEffect.h"

namespace engine {
// A forward declaration is enough, since this header only holds a pointer.
class SpriteBatchNode;
}

class EffectSwordsRain : public CreatedEffect<EffectSwordsRain, BaseEffectManager> {
    // The constructor is protected, so CreatedEffect needs friendship to reach it.
    friend CreatedEffect;

  public:
    engine::FiniteTimeAction* effectDefinition() override;
    std::vector<std::string> sheets() const override;

  protected:
    EffectSwordsRain() = default;

  private:
    void animation1();
    void animation2();
    void animation3();

    static constexpr float kRainInterval = 0.025f;
    int count_ = 10;
    float rainFactor_ = 2.0f;
    float swordFactor_ = 2.5f;
    float waterFactor_ = 2.5f;
    // A child of this node, made with the timeline.
    engine::SpriteBatchNode* batch_ = nullptr;
};
