/*
 * Tells the registered handlers of a back key press, in the order they were added. While backKey()
 * walks entries_, the list keeps its size: removal clears an active flag, additions wait in
 * pending_, and both are carried out after the walk.
 */
#include "engine/input/BackKeyDispatcher.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/input/BackKeyHandler.h"

namespace engine {

void BackKeyDispatcher::addHandler(BackKeyHandler* handler) {
    if (!handler || isRegistered(handler))
        return;
    // A handler removed and added again during one press counts as unregistered, so it waits here
    // and moves to the end of the list.
    if (dispatching_) {
        if (std::find(pending_.begin(), pending_.end(), handler) == pending_.end())
            pending_.push_back(handler);
    } else {
        entries_.push_back(Entry{handler, true});
    }
}

void BackKeyDispatcher::removeHandler(BackKeyHandler* handler) {
    // Otherwise a handler added and removed during the same press would still be appended after
    // it.
    std::erase(pending_, handler);
    if (dispatching_) {
        for (Entry& entry : entries_) {
            if (entry.handler == handler)
                entry.active = false;
        }
    } else {
        std::erase_if(entries_, [handler](const Entry& e) { return e.handler == handler; });
    }
}

void BackKeyDispatcher::removeAllHandlers() {
    pending_.clear();
    if (dispatching_) {
        for (Entry& entry : entries_)
            entry.active = false;
    } else {
        entries_.clear();
    }
}

bool BackKeyDispatcher::isRegistered(const BackKeyHandler* handler) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handler](const Entry& e) { return e.handler == handler && e.active; });
}

void BackKeyDispatcher::backKey() {
    dispatching_ = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // An earlier handler may have removed this one during the same press.
        if (!entries_[i].active)
            continue;
        BackKeyHandler* handler = entries_[i].handler;
        // A counted handler is retained in case it removes and releases itself in its callback;
        // the cast gives null for one that is not a Ref.
        Ref* ref = dynamic_cast<Ref*>(handler);
        if (ref)
            ref->retain();
        handler->backKeyPressed();
        if (ref)
            ref->release();
    }
    dispatching_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.active; });
    for (BackKeyHandler* handler : pending_)
        entries_.push_back(Entry{handler, true});
    pending_.clear();
}

}  // namespace engine
