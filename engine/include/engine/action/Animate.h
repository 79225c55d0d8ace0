#pragma once

#include <cstddef>

#include "engine/action/ActionInterval.h"

namespace engine {

class Animation;
class FrameDisplayTarget;

// Plays an Animation on a target that implements FrameDisplayTarget. The first
// frame shows as soon as the action starts; frame i shows from i x delay on.
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return animation_; }
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

  private:
    Animate() = default;
    bool init(Animation* animation);
    void showUnit(std::size_t unit);

    Animation* animation_ = nullptr;
    FrameDisplayTarget* display_ = nullptr;
    Ref* originalFrame_ = nullptr;
    std::size_t shownUnit_ = 0;
};

}  // namespace engine
