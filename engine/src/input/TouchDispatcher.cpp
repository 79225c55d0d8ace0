/*
 * Delivers one touch at a time to handlers in order of priority, lowest number first. touchBegan()
 * offers the touch and records its takers in claimants_; moves, ends and cancels then go to those
 * alone. While dispatching_ is set, entries_ keeps its size and order. A removal clears the active
 * flag at once, but changes to the list itself queue in deferred_, and finishDispatch() runs them
 * in the order they were made.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/TouchHandler.h"

namespace engine {
namespace {

// A handler may remove (and so release) itself from inside its own call-back.
class RetainedHandler {
  public:
    // The cast gives null for a handler that is not a Ref, and such a handler is not counted.
    explicit RetainedHandler(TouchHandler* handler) : ref_(dynamic_cast<Ref*>(handler)) {
        if (ref_)
            ref_->retain();
    }
    ~RetainedHandler() {
        if (ref_)
            ref_->release();
    }
    // A copy would release the same reference a second time.
    RetainedHandler(const RetainedHandler&) = delete;
    RetainedHandler& operator=(const RetainedHandler&) = delete;

  private:
    Ref* ref_;
};

}  // namespace

void TouchDispatcher::addTargetedHandler(TouchHandler* handler, int priority,
                                         bool swallowsTouches) {
    add(handler, priority, swallowsTouches, false);
}

void TouchDispatcher::addStandardHandler(TouchHandler* handler, int priority) {
    add(handler, priority, false, true);
}

void TouchDispatcher::add(TouchHandler* handler, int priority, bool swallows, bool standard) {
    if (!handler)
        return;
    // The lambda captures by value because it runs after this call has returned.
    if (dispatching_)
        defer([=, this] { applyAdd(handler, priority, swallows, standard); });
    else
        applyAdd(handler, priority, swallows, standard);
}

void TouchDispatcher::applyAdd(TouchHandler* handler, int priority, bool swallows, bool standard) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [handler](const Entry& e) { return e.handler == handler; });
    if (it == entries_.end()) {
        entries_.push_back(Entry{handler, priority, nextOrder_++, swallows, standard, true});
    } else {
        // Adding a known handler changes its settings but not its order number, so it keeps its
        // place among handlers of equal priority.
        it->priority = priority;
        it->swallows = swallows;
        it->standard = standard;
    }
    sortEntries();
}

void TouchDispatcher::removeHandler(TouchHandler* handler) {
    if (!dispatching_) {
        applyRemove(handler);
        return;
    }
    for (Entry& entry : entries_) {
        if (entry.handler == handler)
            entry.active = false;
    }
    // Dropped at once, so the handler gets nothing more from the event being delivered.
    std::erase(claimants_, handler);
    // Queued changes keep their order: removing and then adding a handler in one callback erases
    // the old entry first and then makes a new, active one.
    defer([=, this] { applyRemove(handler); });
}

void TouchDispatcher::applyRemove(TouchHandler* handler) {
    std::erase_if(entries_, [handler](const Entry& e) { return e.handler == handler; });
    std::erase(claimants_, handler);
}

// With nobody left to tell, a touch in progress is forgotten too.
void TouchDispatcher::removeAllHandlers() {
    touchActive_ = false;
    if (!dispatching_) {
        entries_.clear();
        claimants_.clear();
        return;
    }
    for (Entry& entry : entries_)
        entry.active = false;
    claimants_.clear();
    // Additions queued earlier would bring handlers back after the clearing, so they are
    // discarded; those made after this call still take effect.
    deferred_.clear();
    defer([this] { entries_.clear(); });
}

void TouchDispatcher::setPriority(TouchHandler* handler, int priority) {
    // Sorting during a dispatch would move entries under the running index, and a handler could be
    // skipped or told twice.
    if (dispatching_)
        defer([=, this] { applySetPriority(handler, priority); });
    else
        applySetPriority(handler, priority);
}

void TouchDispatcher::applySetPriority(TouchHandler* handler, int priority) {
    for (Entry& entry : entries_) {
        if (entry.handler == handler)
            entry.priority = priority;
    }
    sortEntries();
}

void TouchDispatcher::sortEntries() {
    // std::sort does not keep equal elements in order, so the order number breaks ties and the
    // handler added first comes first.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
        return x.priority != y.priority ? x.priority < y.priority : x.order < y.order;
    });
}

bool TouchDispatcher::isRegistered(const TouchHandler* handler) const {
    return activeEntry(handler) != nullptr;
}

const TouchDispatcher::Entry* TouchDispatcher::activeEntry(const TouchHandler* handler) const {
    for (const Entry& entry : entries_) {
        // A handler removed during a dispatch still has its entry until the end, so the flag has
        // to be checked as well.
        if (entry.handler == handler && entry.active)
            return &entry;
    }
    return nullptr;
}

void TouchDispatcher::defer(std::function<void()> change) {
    deferred_.push_back(std::move(change));
}

void TouchDispatcher::finishDispatch() {
    dispatching_ = false;
    std::vector<std::function<void()>> changes;
    // Swapped out before running, so the list being walked is not the one defer() appends to.
    changes.swap(deferred_);
    for (auto& change : changes)
        change();
}

void TouchDispatcher::touchBegan(Point location, int id) {
    // Further touches are ignored while one is in progress.
    if (touchActive_)
        return;
    touch_ = Touch(id, location);
    touchActive_ = true;
    claimants_.clear();
    dispatching_ = true;
    // entries_ keeps its size while dispatching; only the active flags change.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].active)
            continue;
        TouchHandler* handler = entries_[i].handler;
        RetainedHandler keep(handler);
        bool claimed = handler->touchBegan(&touch_);
        const Entry& entry = entries_[i];
        // A handler that removed itself in the call neither claims nor swallows the touch.
        if (!entry.active)
            continue;
        // Standard handlers follow the touch whatever they returned; targeted ones must have
        // claimed it.
        if (entry.standard || claimed)
            claimants_.push_back(handler);
        // With targeted handlers at priorities 1, 2 and 3, a swallowing claim by the second hides
        // the touch from the third, while an earlier claim by the first stands.
        if (claimed && entry.swallows && !entry.standard)
            break;
    }
    finishDispatch();
}

void TouchDispatcher::touchMoved(Point location, int id) {
    deliverToClaimants(location, id, Phase::Moved);
}

void TouchDispatcher::touchEnded(Point location, int id) {
    deliverToClaimants(location, id, Phase::Ended);
}

void TouchDispatcher::touchCancelled(Point location, int id) {
    deliverToClaimants(location, id, Phase::Cancelled);
}

void TouchDispatcher::deliverToClaimants(Point location, int id, Phase phase) {
    // Another id belongs to a touch that touchBegan() did not take up.
    if (!touchActive_ || id != touch_.getId())
        return;
    touch_.moveTo(location);
    dispatching_ = true;
    // A copy is walked, because removeHandler() may erase from claimants_ during a callback.
    std::vector<TouchHandler*> claimants = claimants_;
    for (TouchHandler* handler : claimants) {
        // Dropped from the claimants when removed during this event.
        if (std::find(claimants_.begin(), claimants_.end(), handler) == claimants_.end())
            continue;
        RetainedHandler keep(handler);
        switch (phase) {
            case Phase::Moved:
                handler->touchMoved(&touch_);
                break;
            case Phase::Ended:
                handler->touchEnded(&touch_);
                break;
            case Phase::Cancelled:
                handler->touchCancelled(&touch_);
                break;
        }
    }
    // The claims are needed until every claimant has been told; after that a new touch can begin.
    if (phase != Phase::Moved) {
        touchActive_ = false;
        claimants_.clear();
    }
    finishDispatch();
}

}  // namespace engine
