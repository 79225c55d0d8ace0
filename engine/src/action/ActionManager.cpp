/*
 * Drives actions on nodes, with one entry per target that holds a slot for each action;
 * entryIndex_ finds the entry by node. An update steps the entries that are neither paused nor
 * detached, and an action that reports it is done is stopped and released. Removal only empties a
 * slot, because the code run by a step or a stop may itself add or remove actions. Empty slots and
 * entries are erased later, once no update or removal loop is under way.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

// Releases what is left without calling stop, so no action gets to restore its target here.
ActionManager::~ActionManager() {
    for (auto& entry : entries_) {
        for (Slot& slot : entry->slots) {
            if (slot.action)
                slot.action->release();
        }
    }
}

ActionManager::Entry* ActionManager::findEntry(Node* target) const {
    auto it = entryIndex_.find(target);
    return it == entryIndex_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    // The target doubles as the in-use mark: startWithTarget sets it and stop clears it.
    if (action->getTarget()) {
        log("ActionManager: an action runs on one target at a time");
        return;
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entryIndex_[target] = entry;
    }
    entry->target = target;
    // A detached entry still waiting for the purge is taken back into use by a new action.
    entry->detached = false;
    entry->paused = paused;
    action->retain();
    // An action added during an update is fresh and is skipped until the purge at that update's
    // end, so its first step comes with the next one. Setting dirty_ makes sure that purge runs
    // and clears the mark.
    entry->slots.push_back(Slot{action, stepping_});
    dirty_ = dirty_ || stepping_;
    action->startWithTarget(target);
}

// The slot is emptied before stop and release, so code they run no longer finds the action here.
// The slot's own reference keeps the action alive through stop.
void ActionManager::removeSlot(Slot& slot, bool stopAction) {
    Action* action = slot.action;
    slot.action = nullptr;
    dirty_ = true;
    if (stopAction)
        action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    // An action that is not running has a null target, for which there is no entry.
    Entry* entry = findEntry(action->getTarget());
    if (!entry)
        return;
    // The count holds back purges from nested removals, which could otherwise erase this entry or
    // shift its slots during the loop.
    ++removing_;
    for (Slot& slot : entry->slots) {
        if (slot.action == action) {
            removeSlot(slot, true);
            break;
        }
    }
    --removing_;
    purgeWhenIdle();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    ++removing_;
    for (Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) {
            removeSlot(slot, true);
            break;
        }
    }
    --removing_;
    purgeWhenIdle();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    // Stopping an action may run code that adds actions, so slots are visited by index.
    ++removing_;
    for (std::size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action)
            removeSlot(entry->slots[i], true);
    }
    --removing_;
    purgeWhenIdle();
}

// Targets are collected first because each removal may purge and so erase from entries_.
void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& entry : entries_) {
        if (!entry->detached)
            targets.push_back(entry->target);
    }
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

// Drops a target's actions without calling their stop, so they do not act on the node again.
void ActionManager::detachTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry)
        return;
    entry->detached = true;
    ++removing_;
    for (Slot& slot : entry->slots) {
        if (slot.action)
            removeSlot(slot, false);
    }
    --removing_;
    purgeWhenIdle();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* entry = findEntry(target);
    if (!entry)
        return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag)
            return slot.action;
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* entry = findEntry(target);
    if (!entry)
        return 0;
    return static_cast<std::size_t>(std::count_if(entry->slots.begin(), entry->slots.end(),
                                                  [](const Slot& s) { return s.action; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target))
        entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target))
        entry->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Entry* entry = findEntry(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    stepping_ = true;
    // Entries added by a step lie past this count and wait for the next update. Growing the vector
    // moves only the owning pointers, so the reference to the current entry stays valid.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.paused && !entry.detached)
            stepEntry(entry, dt);
    }
    stepping_ = false;
    purge();
}

// The target and the action are retained around each step: a step may remove the
// node from the tree (RemoveSelf) or stop the very action that runs.
void ActionManager::stepEntry(Entry& entry, float dt) {
    Node* target = entry.target;
    target->retain();
    // Size and pause state are read again on each pass, as a step may add slots or pause its own
    // target.
    for (std::size_t i = 0; i < entry.slots.size() && !entry.paused; ++i) {
        Action* action = entry.slots[i].action;
        if (!action || entry.slots[i].fresh)
            continue;
        action->retain();
        action->step(dt);
        // The step may have removed this action already; the comparison prevents a second removal.
        if (entry.slots[i].action == action && action->isDone())
            removeSlot(entry.slots[i], true);
        action->release();
    }
    target->release();
}

void ActionManager::purgeWhenIdle() {
    if (!stepping_ && removing_ == 0)
        purge();
}

// With three slots, if the second empties during an update, the third keeps index 2 and is still
// stepped; only here does it move to index 1.
void ActionManager::purge() {
    if (!dirty_)
        return;
    dirty_ = false;
    std::erase_if(entries_, [this](std::unique_ptr<Entry>& entry) {
        std::erase_if(entry->slots, [](const Slot& s) { return !s.action; });
        for (Slot& slot : entry->slots)
            slot.fresh = false;
        if (!entry->slots.empty())
            return false;
        // The key is read from the entry before erase_if destroys it.
        entryIndex_.erase(entry->target);
        return true;
    });
}

}  // namespace engine
