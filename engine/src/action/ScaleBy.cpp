/*
 * Multiplies a node's scale by a factor for each axis, leaving the interpolation to ScaleTo.
 */
#include "engine/action/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    return finishCreate(action, action->initWithDuration(duration, 1, 1));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the end of 1 passed at creation: start 2 and factor 3 give 6.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace engine
