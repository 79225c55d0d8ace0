/*
 * Moves a node's opacity in a straight line to a given value.
 */
#include "engine/action/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    return finishCreate(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    end_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, so the fade begins from the opacity the node has then.
    start_ = target->getOpacity();
}

void FadeTo::update(double progress) {
    // From 200 to 100, progress 0.25 gives 175.
    double opacity = start_ + (end_ - start_) * progress;
    target_->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
}

}  // namespace engine
