/*
 * An interval action that works on a node's horizontal and vertical scale separately; ScaleBy
 * builds on it.
 */
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Scales the target to the given factors.
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

  protected:
    ScaleTo() = default;
    bool initWithDuration(float duration, float scaleX, float scaleY);

    // Protected, so ScaleBy, which overrides startWithTarget(), can reach both ends of the
    // scaling.
    float startX_ = 1;
    float startY_ = 1;
    float endX_ = 1;
    float endY_ = 1;
};

}  // namespace engine
