/*
 * Interpolates a node's scale from its value at start to a fixed end, each axis on its own.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    return finishCreate(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read here and not at creation, so earlier changes count; ScaleBy needs these values to work
    // out its ends.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double progress) {
    auto p = static_cast<float>(progress);
    // From 1 to 3 at progress 0.25 gives 1.5.
    target_->setScaleX(startX_ + (endX_ - startX_) * p);
    target_->setScaleY(startY_ + (endY_ - startY_) * p);
}

}  // namespace engine
