#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// A finite action spread over its duration. Elapsed time is kept in double and a
// duration counts as reached within kTimeEpsilon, so a 0.2 s action started before
// a frame ends in the 12th frame of 1/60 s.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    ActionInterval() = default;
    bool initWithDuration(float duration);

  private:
    double elapsed_ = 0;
};

}  // namespace engine
