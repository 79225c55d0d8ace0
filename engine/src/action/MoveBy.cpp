/*
 * Moves a node by an offset, taking in shifts made by other code between updates.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    auto* action = new MoveBy();
    return finishCreate(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(double progress) {
    // If the node was left at x 10 and is now at 13, the base shifts by 3, so two such moves on
    // one node add up.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + delta_ * static_cast<float>(progress);
    target_->setPosition(previous_);
}

}  // namespace engine
