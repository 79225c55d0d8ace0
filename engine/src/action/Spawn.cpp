/*
 * Runs several actions at once on one target, lasting as long as the longest. finished_ keeps a
 * flag for each, so an action that ends early gets its final update and its stop once while the
 * others go on.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/core/FrameTime.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    return finishCreate(spawn, spawn->init(actions));
}

Spawn* Spawn::createWithArray(Array* actions) {
    std::vector<FiniteTimeAction*> list;
    if (actions) {
        // An object of another type becomes null here, and init skips nulls.
        for (Ref* object : *actions)
            list.push_back(dynamic_cast<FiniteTimeAction*>(object));
    }
    return create(list);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action)
            continue;
        action->retain();
        actions_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    duration_ = longest;
    finished_.assign(actions_.size(), false);
    return true;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_)
        action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_)
        action->startWithTarget(target);
}

void Spawn::update(double progress) {
    double time = progress >= 1 ? duration_ : progress * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* action = actions_[i];
        double duration = action->getDuration();
        if (!timeReached(time, duration)) {
            // Progress is rescaled for each part: in a spawn of 4 s, progress 0.125 is time 0.5,
            // which puts a 1 s part at 0.5.
            action->update(time / duration);
            // A part may have stopped the whole spawn, and the remaining parts must not be updated
            // after that.
            if (!target_)
                return;
            continue;
        }
        action->update(1);
        if (!target_)
            return;
        action->stop();
        finished_[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Finished parts were stopped in update. Setting the flag makes a second stop pass over
        // the rest too.
        if (!finished_[i])
            actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

}  // namespace engine
