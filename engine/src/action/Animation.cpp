/*
 * Holds a list of frames with the delay and loop count to play them by.
 */
#include "engine/action/Animation.h"

#include <algorithm>

#include "engine/base/Array.h"

namespace engine {

Animation* Animation::create(Array* frames, float delayPerUnit, unsigned loops) {
    auto* animation = new Animation();
    return finishCreate(animation, animation->init(frames, delayPerUnit, loops));
}

bool Animation::init(Array* frames, float delayPerUnit, unsigned loops) {
    // Refusing an empty list lets Animate fetch frame 0 unchecked.
    if (!frames || frames->empty())
        return false;
    frames_ = Array::create();
    frames_->retain();
    // Filling an own array keeps later changes to the caller's list out.
    for (Ref* frame : *frames)
        frames_->addObject(frame);
    delayPerUnit_ = std::max(0.0f, delayPerUnit);
    loops_ = loops;
    return true;
}

Animation::~Animation() {
    if (frames_)
        frames_->release();
}

std::size_t Animation::getFrameCount() const {
    return frames_->count();
}

// One pass only: 4 frames at 0.25 s give 1 s; Animate multiplies by the loops.
double Animation::getDuration() const {
    return static_cast<double>(delayPerUnit_) * static_cast<double>(getFrameCount());
}

}  // namespace engine
