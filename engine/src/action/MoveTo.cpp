/*
 * Moves a node to a fixed position through an offset worked out at start.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* action = new MoveTo();
    action->end_ = position;
    return finishCreate(action, action->initWithDuration(duration, Point()));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Replaces the offset given at creation; the base call must come first, since it sets start_.
    delta_ = end_ - start_;
}

void MoveTo::update(double progress) {
    target_->setPosition(start_ + delta_ * static_cast<float>(progress));
}

}  // namespace engine
