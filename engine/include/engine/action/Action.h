#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over frames. The action manager starts it on its
// target, steps it once per frame and stops it when it is done or removed.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // The action leaves its target, finished or not; it may be started again afterwards.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    // Null unless running.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;

    Node* target_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

}  // namespace engine
