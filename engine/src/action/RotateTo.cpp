/*
 * Turns a node to an angle by the shorter way round.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->end_ = degrees;
    return finishCreate(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    // Brings the turn within half a circle either way: from 350 to 10 the raw difference is -340,
    // which becomes 20.
    if (delta_ > 180)
        delta_ -= 360;
    else if (delta_ < -180)
        delta_ += 360;
}

void RotateTo::update(double progress) {
    target_->setRotation(start_ + delta_ * static_cast<float>(progress));
}

}  // namespace engine
