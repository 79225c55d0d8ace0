#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by an offset. Moves stack: whatever else moves the target
// meanwhile (another MoveBy, setPosition) is added to this one's motion, so two
// overlapping moves by one mark each move the target by exactly two marks.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

  protected:
    MoveBy() = default;
    bool initWithDuration(float duration, const Point& delta);

    Point start_;
    Point delta_;

  private:
    Point previous_;
};

}  // namespace engine
