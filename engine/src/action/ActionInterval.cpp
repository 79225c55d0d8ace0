/*
 * Turns elapsed seconds into the progress handed to update, a share of the duration.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

#include "engine/core/FrameTime.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A finished action gets exactly 1.0, however far the last step overshot.
    update(isDone() ? 1.0 : elapsed_ / duration_);
}

bool ActionInterval::isDone() const {
    return timeReached(elapsed_, duration_);
}

}  // namespace engine
