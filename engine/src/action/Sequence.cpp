/*
 * Runs actions one after another on one target. init lays them on a single time line; update turns
 * progress into a time on it, finishes the parts already passed and leaves off in the one still
 * running. No more than one part is started at a time, tracked by current_ and currentStarted_.
 */
#include "engine/action/Sequence.h"

#include "engine/base/Array.h"
#include "engine/core/FrameTime.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    return finishCreate(sequence, sequence->init(actions));
}

Sequence* Sequence::createWithArray(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        // An object of another type becomes null here, and init skips nulls.
        for (Ref* object : *actions)
            list.push_back(dynamic_cast<FiniteTimeAction*>(object));
    }
    return create(list);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        actions_.push_back(action);
        // Lengths 1, 2 and 3 give starts 0, 1 and 3 and a total of 6.
        starts_.push_back(total);
        total += action->getDuration();
    }
    duration_ = total;
    return true;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// A part may stop the whole sequence (RemoveSelf, stopAllActions from a call-back);
// target_ turns null then and nothing more is run.
void Sequence::update(double progress) {
    double time = progress >= 1 ? duration_ : progress * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        double local = time - starts_[current_];
        double duration = action->getDuration();
        if (!timeReached(local, duration)) {
            action->update(local > 0 ? local / duration : 0);
            return;
        }
        // Parts that a long frame jumps over still get their final update, in order.
        action->update(1);
        if (!target_)
            return;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
}

void Sequence::stop() {
    // Once the last part is done, current_ equals the size and must not be used as an index.
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

}  // namespace engine
