/*
 * Plays an animation's frames on a target that can display them. Starting shows the first frame,
 * update picks later ones from the progress, and stop puts back the frame shown before if the
 * animation asks for that.
 */
#include "engine/action/Animate.h"

#include <algorithm>

#include "engine/action/Animation.h"
#include "engine/action/FrameDisplayTarget.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/Node.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* action = new Animate();
    return finishCreate(action, action->init(animation));
}

bool Animate::init(Animation* animation) {
    if (!animation)
        return false;
    assignRetained(animation_, animation);
    return initWithDuration(static_cast<float>(animation->getDuration() * animation->getLoops()));
}

Animate::~Animate() {
    if (animation_)
        animation_->release();
    if (originalFrame_)
        originalFrame_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    display_ = dynamic_cast<FrameDisplayTarget*>(target);
    if (!display_) {
        log("Animate: the target cannot show frames");
        return;
    }
    // Must be read before the first frame replaces what the target shows.
    Ref* original = animation_->getRestoreOriginalFrame() ? display_->getDisplayFrame() : nullptr;
    assignRetained(originalFrame_, original);
    display_->setDisplayFrame(animation_->getFrames()->objectAtIndex(0));
    shownUnit_ = 0;
}

// A unit is one frame showing, counted across the loops. Four frames at 0.25 s and 2 loops give 8
// units in 2 s; progress 0.5 is 1 s, so unit 4, which is frame 0 of the second loop.
void Animate::update(double progress) {
    if (!display_)
        return;
    std::size_t frames = animation_->getFrameCount();
    std::size_t units = frames * animation_->getLoops();
    if (units == 0)
        return;
    std::size_t unit = units - 1;
    double delay = animation_->getDelayPerUnit();
    if (progress < 1 && delay > 0) {
        double time = progress * getDuration();
        // The epsilon keeps a time rounded to just under a frame boundary from showing the
        // previous frame.
        unit = std::min(unit, static_cast<std::size_t>((time + kTimeEpsilon) / delay));
    }
    showUnit(unit);
}

// Sets the frame only when the unit changes, not on every step.
void Animate::showUnit(std::size_t unit) {
    if (unit == shownUnit_)
        return;
    shownUnit_ = unit;
    display_->setDisplayFrame(
        animation_->getFrames()->objectAtIndex(unit % animation_->getFrameCount()));
}

void Animate::stop() {
    if (display_ && originalFrame_)
        display_->setDisplayFrame(originalFrame_);
    assignRetained(originalFrame_, static_cast<Ref*>(nullptr));
    display_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
