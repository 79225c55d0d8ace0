/*
 * Turns a node by an angle, starting from the rotation it has when the action starts.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->delta_ = degrees;
    return finishCreate(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double progress) {
    // Worked out from the start instead of added up, so rounding does not build up.
    target_->setRotation(start_ + delta_ * static_cast<float>(progress));
}

}  // namespace engine
