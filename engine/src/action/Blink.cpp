/*
 * Switches a node's visibility on and off, then restores it.
 */
#include "engine/action/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, unsigned times) {
    auto* action = new Blink();
    action->times_ = times;
    return finishCreate(action, action->initWithDuration(duration) && times > 0);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originallyVisible_ = target->isVisible();
}

// Each slice starts hidden: with 2 times, progress 0 to 0.25 hides and up to 0.5 shows. Progress 1
// hides again, so stop must restore.
void Blink::update(double progress) {
    double slice = 1.0 / times_;
    target_->setVisible(std::fmod(progress, slice) > slice / 2);
}

void Blink::stop() {
    if (target_)
        target_->setVisible(originallyVisible_);
    ActionInterval::stop();
}

}  // namespace engine
