#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action of no duration: it happens in the first step, or in a container at the
// moment its turn is reached.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() = default;

  private:
    bool done_ = false;
};

}  // namespace engine
