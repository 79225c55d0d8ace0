#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// A member function a target wants called on a timer; any Ref-derived class's
// `void (T::*)(float)` converts to it with static_cast.
using ScheduleSelector = void (Ref::*)(float);

// Steps per-frame updates (in priority order) and timed selectors, by target.
// Nothing here retains a target for longer than one call: a target must
// unschedule itself before it dies (Node does so in its destructor).
class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = UINT_MAX;
    // Runs before every other update; the action manager uses it.
    static constexpr int kSystemPriority = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One update per target; lower priorities run first, ties in the order scheduled.
    void scheduleUpdate(Ref* target, int priority, bool paused, std::function<void(float)> update);
    void unscheduleUpdate(Ref* target);

    // Calls `selector` every `interval` seconds (every frame when 0), first after
    // `delay` when it is positive, `repeat` + 1 times in all unless kRepeatForever.
    // Scheduling a selector that is already scheduled starts it over with the new values.
    void schedule(Ref* target, ScheduleSelector selector, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Ref* target, ScheduleSelector selector);
    bool isScheduled(Ref* target, ScheduleSelector selector) const;

    // The target's update and all of its selectors.
    void unscheduleAllForTarget(Ref* target);
    // Everything except system-priority updates.
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // One frame: updates first, then timers. Anything scheduled during the step
    // first runs in the next step; anything unscheduled during it does not run again.
    void update(float dt);

  private:
    struct Timer;
    struct TargetRecord;
    struct UpdateEntry;

    TargetRecord* findRecord(Ref* target) const;
    TargetRecord& recordFor(Ref* target, bool paused);
    void stepUpdates(float dt);
    void stepTimers(float dt);
    void stepTimer(TargetRecord& record, std::size_t index, double dt);
    void fire(TargetRecord& record, ScheduleSelector selector, float dt);
    void insertUpdate(UpdateEntry entry);
    void finishStep();

    std::vector<UpdateEntry> updates_;
    std::vector<UpdateEntry> pendingUpdates_;
    std::vector<std::unique_ptr<TargetRecord>> records_;
    std::unordered_map<Ref*, TargetRecord*> recordIndex_;
    bool stepping_ = false;
};

}  // namespace engine
