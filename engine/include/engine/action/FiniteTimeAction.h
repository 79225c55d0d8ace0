#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action with a known duration. Containers (Sequence, Spawn, Repeat) drive their
// parts through update() instead of step(), so each part sees the exact time of
// its own turn.
class FiniteTimeAction : public Action {
  public:
    // Seconds; instants take 0.
    double getDuration() const { return duration_; }
    // Puts the target in the state at `progress` (0 start, 1 end) of the action.
    virtual void update(double progress) = 0;

  protected:
    FiniteTimeAction() = default;

    double duration_ = 0;
};

}  // namespace engine
