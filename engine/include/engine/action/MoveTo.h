#pragma once

#include "engine/action/MoveBy.h"

namespace engine {

// Moves the target to a position in its parent's coordinates; it ends there
// whatever else moved the target meanwhile.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

  private:
    MoveTo() = default;

    Point end_;
};

}  // namespace engine
