/*
 * Plays one inner action a set number of times. Each update turns progress into time and runs as
 * many rounds as that time covers, so one long frame can finish several.
 */
#include "engine/action/Repeat.h"

#include "engine/core/FrameTime.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    return finishCreate(repeat, repeat->init(action, times));
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return false;
    assignRetained(inner_, action);
    times_ = times;
    duration_ = action->getDuration() * times;
    return true;
}

Repeat::~Repeat() {
    if (inner_)
        inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::update(double progress) {
    double time = progress >= 1 ? duration_ : progress * duration_;
    double duration = inner_->getDuration();
    while (completed_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(target_);
            innerRunning_ = true;
        }
        // With rounds of 2 s and one completed, time 3 gives local 1, so the inner action gets
        // progress 0.5.
        double local = time - duration * completed_;
        if (!timeReached(local, duration)) {
            inner_->update(local > 0 ? local / duration : 0);
            return;
        }
        inner_->update(1);
        // The inner update may have stopped this action, which clears target_; another round would
        // then start on null.
        if (!target_)
            return;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
}

void Repeat::stop() {
    // Between rounds the inner action has already been stopped.
    if (innerRunning_)
        inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

}  // namespace engine
