/*
 * Calls per-frame updates and interval timers on their targets. A TargetRecord holds one target's
 * pause flag and timers; the updates of all targets share one list sorted by priority. update()
 * runs the updates first and the timers second. Meanwhile stepping_ is set and nothing is erased
 * from updates_, records_ or a record's timers: removals only set flags, new updates wait in
 * pendingUpdates_, and finishStep() then applies both. Targets are plain pointers, retained only
 * around a call, so they must be unscheduled before they are destroyed.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/core/FrameTime.h"

namespace engine {

// delay is the wait before the first call and interval the wait between later ones. elapsed counts
// towards whichever of the two is current.
struct Scheduler::Timer {
    ScheduleSelector selector;
    double interval;
    double delay;
    unsigned repeat;
    unsigned timesFired = 0;
    double elapsed = 0;
    bool delayPending;
    bool removed = false;
    // Scheduled during the current step: waits for the next one.
    bool fresh;
};

struct Scheduler::TargetRecord {
    Ref* target;
    bool paused;
    bool hasUpdate = false;
    std::vector<Timer> timers;
};

// Points into a record owned by records_. The record has its own heap block, so it stays put when
// that vector grows, and its hasUpdate flag keeps it from being erased while the entry is live.
struct Scheduler::UpdateEntry {
    TargetRecord* record;
    int priority;
    std::function<void(float)> update;
    bool removed = false;
};

Scheduler::Scheduler() = default;
// Defined here because destroying the containers needs the complete nested types.
Scheduler::~Scheduler() = default;

Scheduler::TargetRecord* Scheduler::findRecord(Ref* target) const {
    auto it = recordIndex_.find(target);
    return it == recordIndex_.end() ? nullptr : it->second;
}

Scheduler::TargetRecord& Scheduler::recordFor(Ref* target, bool paused) {
    TargetRecord* record = findRecord(target);
    if (!record) {
        records_.push_back(std::make_unique<TargetRecord>());
        record = records_.back().get();
        record->target = target;
        recordIndex_[target] = record;
    }
    // The latest value wins for the whole target, including timers and an update scheduled
    // earlier.
    record->paused = paused;
    return *record;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused,
                               std::function<void(float)> update) {
    // A target has one update at most. Outside a step this call may erase the record, so
    // recordFor() has to come after it.
    unscheduleUpdate(target);
    TargetRecord& record = recordFor(target, paused);
    record.hasUpdate = true;
    insertUpdate(UpdateEntry{&record, priority, std::move(update)});
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    if (stepping_) {
        pendingUpdates_.push_back(std::move(entry));
        return;
    }
    // upper_bound places the entry behind those of equal priority: a new 0 among 0, 0, 1 goes
    // third, so equals run in the order they were scheduled.
    auto position =
        std::upper_bound(updates_.begin(), updates_.end(), entry.priority,
                         [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    TargetRecord* record = findRecord(target);
    if (!record || !record->hasUpdate)
        return;
    record->hasUpdate = false;
    for (UpdateEntry& entry : updates_) {
        if (entry.record == record)
            entry.removed = true;
    }
    // Waiting entries are not being walked, so they can be erased even during a step.
    std::erase_if(pendingUpdates_, [record](const UpdateEntry& e) { return e.record == record; });
    if (!stepping_)
        finishStep();
}

void Scheduler::schedule(Ref* target, ScheduleSelector selector, float interval, unsigned repeat,
                         float delay, bool paused) {
    TargetRecord& record = recordFor(target, paused);
    Timer timer{.selector = selector,
                .interval = std::max(0.0f, interval),
                .delay = std::max(0.0f, delay),
                .repeat = repeat,
                .delayPending = delay > 0,
                .fresh = stepping_};
    // Scheduling a selector again restarts its live timer in place, with elapsed time and call
    // count back at zero.
    for (Timer& existing : record.timers) {
        if (!existing.removed && existing.selector == selector) {
            existing = timer;
            return;
        }
    }
    record.timers.push_back(timer);
}

void Scheduler::unschedule(Ref* target, ScheduleSelector selector) {
    TargetRecord* record = findRecord(target);
    if (!record)
        return;
    for (Timer& timer : record->timers) {
        if (timer.selector == selector)
            timer.removed = true;
    }
    if (!stepping_)
        finishStep();
}

bool Scheduler::isScheduled(Ref* target, ScheduleSelector selector) const {
    TargetRecord* record = findRecord(target);
    if (!record)
        return false;
    return std::any_of(record->timers.begin(), record->timers.end(),
                       [selector](const Timer& t) { return !t.removed && t.selector == selector; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    TargetRecord* record = findRecord(target);
    if (!record)
        return;
    // Timers are marked before unscheduleUpdate(), which outside a step may already erase the
    // record.
    for (Timer& timer : record->timers)
        timer.removed = true;
    unscheduleUpdate(target);
    if (!stepping_)
        finishStep();
}

// Drops every timer, but leaves updates of system priority in place.
void Scheduler::unscheduleAll() {
    for (UpdateEntry& entry : updates_) {
        if (entry.priority != kSystemPriority) {
            entry.removed = true;
            entry.record->hasUpdate = false;
        }
    }
    std::erase_if(pendingUpdates_, [](const UpdateEntry& e) {
        if (e.priority == kSystemPriority)
            return false;
        e.record->hasUpdate = false;
        return true;
    });
    for (auto& record : records_) {
        for (Timer& timer : record->timers)
            timer.removed = true;
    }
    if (!stepping_)
        finishStep();
}

void Scheduler::pauseTarget(Ref* target) {
    if (TargetRecord* record = findRecord(target))
        record->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetRecord* record = findRecord(target))
        record->paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    TargetRecord* record = findRecord(target);
    return record && record->paused;
}

void Scheduler::update(float dt) {
    stepping_ = true;
    stepUpdates(dt);
    stepTimers(dt);
    finishStep();
}

void Scheduler::stepUpdates(float dt) {
    // updates_ does not change size during a step (new entries wait in pendingUpdates_).
    for (UpdateEntry& entry : updates_) {
        if (entry.removed || entry.record->paused)
            continue;
        Ref* target = entry.record->target;
        // The callback may give up the last other reference to its target, which must outlive the
        // call.
        target->retain();
        entry.update(dt);
        target->release();
    }
}

void Scheduler::stepTimers(float dt) {
    // Records added by callbacks lie beyond this count and wait for the next step.
    std::size_t recordCount = records_.size();
    for (std::size_t i = 0; i < recordCount; ++i) {
        TargetRecord& record = *records_[i];
        // Size and pause flag are read again each round, because a callback may append timers or
        // pause the target.
        for (std::size_t j = 0; j < record.timers.size() && !record.paused; ++j) {
            const Timer& timer = record.timers[j];
            if (!timer.removed && !timer.fresh)
                stepTimer(record, j, dt);
        }
    }
}

// A call-back may schedule more timers on the same record, so the timer is looked
// up by index again after every call.
void Scheduler::stepTimer(TargetRecord& record, std::size_t index, double dt) {
    record.timers[index].elapsed += dt;
    // A long frame can fire a timer several times: with interval 1 and dt 3.5 it is called three
    // times and 0.5 is carried over.
    while (true) {
        Timer& timer = record.timers[index];
        // Fresh: the call-back scheduled the selector again; that starts next step.
        if (timer.removed || timer.fresh || record.paused)
            return;
        double due = timer.delayPending ? timer.delay : timer.interval;
        bool everyFrame = due <= 0;
        if (!everyFrame && !timeReached(timer.elapsed, due))
            return;
        // Timers without a wait are passed the real time gone by, the others their nominal wait.
        float passed = static_cast<float>(everyFrame ? timer.elapsed : due);
        // Keeping the remainder (which may be a hair below zero) is what stops drift.
        timer.elapsed = everyFrame ? 0 : timer.elapsed - due;
        bool endedDelay = timer.delayPending;
        timer.delayPending = false;
        // The count goes up before the comparison, so repeat 0 fires once and repeat 2 three
        // times.
        bool last = timer.repeat != kRepeatForever && ++timer.timesFired > timer.repeat;
        // Marked before the call, so isScheduled() already says no inside it, and scheduling the
        // selector there adds a new timer instead of reusing this one.
        if (last)
            timer.removed = true;
        // Without an interval the loop has no wait to use up, so one call per step is the limit.
        // The last case stops a timer whose delay has just ended from being called twice in the
        // same step.
        bool once = last || everyFrame || (endedDelay && timer.interval <= 0);
        // Everything needed later is worked out before this call, which may reallocate the timers
        // and leave the reference dangling.
        fire(record, timer.selector, passed);
        if (once)
            return;
    }
}

void Scheduler::fire(TargetRecord& record, ScheduleSelector selector, float dt) {
    Ref* target = record.target;
    target->retain();
    (target->*selector)(dt);
    target->release();
}

// Also does the clean-up for removals made outside a step. stepping_ is cleared first, or
// insertUpdate() would put the waiting entries straight back into pendingUpdates_.
void Scheduler::finishStep() {
    stepping_ = false;
    // Removed entries go before the records they point to.
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    std::vector<UpdateEntry> pending;
    pending.swap(pendingUpdates_);
    for (UpdateEntry& entry : pending)
        insertUpdate(std::move(entry));
    std::erase_if(records_, [this](std::unique_ptr<TargetRecord>& record) {
        std::erase_if(record->timers, [](const Timer& t) { return t.removed; });
        for (Timer& timer : record->timers)
            timer.fresh = false;
        // A record with neither timers nor an update is dropped together with its index entry.
        if (!record->timers.empty() || record->hasUpdate)
            return false;
        recordIndex_.erase(record->target);
        return true;
    });
}

}  // namespace engine
