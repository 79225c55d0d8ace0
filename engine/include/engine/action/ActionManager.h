#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, target by target in the order the
// targets got their first action. It retains the actions, not the targets: a node
// detaches itself when it is destroyed.
class ActionManager : public Ref {
  public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target. Actions added during a step first advance in
    // the next one. An action runs on one target at a time.
    void addAction(Action* action, Node* target, bool paused);
    // These stop the actions they remove.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // For a target being destroyed: drops its actions without stopping them, since
    // stopping may touch the target.
    void detachTarget(Node* target);

    // The first running action with the tag, or null.
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

  private:
    struct Slot {
        Action* action;
        bool fresh;
    };
    struct Entry {
        Node* target;
        std::vector<Slot> slots;
        bool paused = false;
        bool detached = false;
    };

    Entry* findEntry(Node* target) const;
    void removeSlot(Slot& slot, bool stopAction);
    void stepEntry(Entry& entry, float dt);
    void purge();
    // Purges unless a step or a removal is walking an entry's slots: stopping or releasing an
    // action can destroy a node (the last holder of a target may be its own call-back), whose
    // detaching would otherwise free the entry under the walk.
    void purgeWhenIdle();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<Node*, Entry*> entryIndex_;
    bool stepping_ = false;
    int removing_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
