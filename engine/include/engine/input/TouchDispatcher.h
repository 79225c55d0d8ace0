#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchHandler;

// Delivers one touch at a time to registered handlers in priority order (lower
// first; ties in order of registration). Changes made while a touch event is being
// delivered apply once it has been: a handler added then sees the next event, and a
// handler removed then gets no further call-back, not even in the current event.
// Handlers that are Refs are retained while they are being called.
class TouchDispatcher {
  public:
    // A targeted handler takes part in a touch when its touchBegan claims it; a
    // swallowing claim hides the touch from the handlers after it. Adding a handler
    // that is registered already changes its settings and keeps its place among ties.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallowsTouches);
    // A standard handler sees every touch that reaches it, from began to end,
    // whatever its touchBegan returns, and never swallows.
    void addStandardHandler(TouchHandler* handler, int priority);
    void removeHandler(TouchHandler* handler);
    void removeAllHandlers();
    void setPriority(TouchHandler* handler, int priority);
    bool isRegistered(const TouchHandler* handler) const;

    // Entry points for the backends, locations in design points. While one touch is
    // down, events of any other touch id are ignored.
    void touchBegan(Point location, int id = 0);
    void touchMoved(Point location, int id = 0);
    void touchEnded(Point location, int id = 0);
    void touchCancelled(Point location, int id = 0);
    bool isTouchActive() const { return touchActive_; }

  private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        uint64_t order;
        bool swallows;
        bool standard;
        bool active;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void add(TouchHandler* handler, int priority, bool swallows, bool standard);
    void applyAdd(TouchHandler* handler, int priority, bool swallows, bool standard);
    void applyRemove(TouchHandler* handler);
    void applySetPriority(TouchHandler* handler, int priority);
    void sortEntries();
    void defer(std::function<void()> change);
    void finishDispatch();
    const Entry* activeEntry(const TouchHandler* handler) const;
    void deliverToClaimants(Point location, int id, Phase phase);

    std::vector<Entry> entries_;
    std::vector<std::function<void()>> deferred_;
    std::vector<TouchHandler*> claimants_;
    Touch touch_;
    bool touchActive_ = false;
    bool dispatching_ = false;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
