#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {
class FiniteTimeAction;
class SpriteBatchNode;
}  // namespace engine

// One sprite that plays the frames "<name>_0.png" ... of the sheet "<name>.plist" once,
// runs its callback action and removes itself. A missing sheet or frame never shortens it:
// the effect then plays what it has (or nothing) for its full time, so whoever waits for
// the callback still gets it on time.
class BaseEffect : public engine::Sprite {
  public:
    ~BaseEffect() override;

    bool init() override;
    // A stopped effect never calls back, so it lets go of its callback: a callback that
    // holds one of the effect's ancestors would otherwise keep the whole tree alive.
    void cleanup() override;

    // The effect must have a parent. `point` is in the parent's coordinates.
    void effectInPosition(const engine::Point& point);
    virtual void effect();
    void effectInCenter();

    // Frame count x frame delay, in seconds.
    float getAnimationTime() const;
    // A new batch of the sheet's texture that draws like the effect; null when the
    // texture is missing.
    engine::SpriteBatchNode* getSpriteBatchNode() const;
    // Runs once after the last frame; by default a 0.01 s delay. Set it before starting.
    void setCallBack(engine::FiniteTimeAction* callback);

    const std::string& getEffectName() const { return effectName_; }
    int getFrameCount() const { return frameCount_; }
    float getFrameDelay() const { return frameDelay_; }
    // Slows or speeds the copy about to start; effects time their steps with the table's value.
    void setFrameDelay(float delay) { frameDelay_ = delay; }

  protected:
    // Most effects are light and add up; a few dark ones cover what is behind them.
    BaseEffect(const char* effectName, int frameCount, float frameDelay,
               engine::BlendFunc blend = engine::BlendFunc::additive());

  private:
    std::string frameName(int index) const;
    engine::FiniteTimeAction* framesAction();

    std::string effectName_;
    int frameCount_;
    float frameDelay_;
    engine::BlendFunc blend_;
    engine::FiniteTimeAction* callback_ = nullptr;
};
