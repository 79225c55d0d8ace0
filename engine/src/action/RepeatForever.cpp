/*
 * Restarts an inner action endlessly on a clock of its own. Time left over at the end of a round
 * carries into the next, so the rounds do not drift.
 */
#include "engine/action/RepeatForever.h"

#include "engine/action/FiniteTimeAction.h"
#include "engine/core/FrameTime.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    auto* repeat = new RepeatForever();
    return finishCreate(repeat, repeat->init(action));
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action)
        return false;
    assignRetained(inner_, action);
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_)
        inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    elapsed_ += dt;
    double duration = inner_->getDuration();
    // Subtracting such a short round would hardly lower elapsed_ in the loop below, so it runs
    // once per step instead.
    if (duration <= kTimeEpsilon) {
        inner_->update(1);
        if (!target_)
            return;
        inner_->stop();
        inner_->startWithTarget(target_);
        elapsed_ = 0;
        return;
    }
    while (timeReached(elapsed_, duration)) {
        inner_->update(1);
        if (!target_)
            return;
        inner_->stop();
        // With rounds of 2 s, 2.5 s elapsed leaves 0.5 s, and the next round begins at progress
        // 0.25.
        elapsed_ -= duration;
        inner_->startWithTarget(target_);
    }
    inner_->update(elapsed_ > 0 ? elapsed_ / duration : 0);
}

void RepeatForever::stop() {
    if (target_)
        inner_->stop();
    Action::stop();
}

}  // namespace engine
