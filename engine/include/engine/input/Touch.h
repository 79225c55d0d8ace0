#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The finger on the screen, in design points (origin bottom left, y up).
class Touch {
  public:
    Touch() = default;
    Touch(int id, Point location);

    int getId() const { return id_; }
    Point getLocation() const { return location_; }
    Point getPreviousLocation() const { return previous_; }
    Point getStartLocation() const { return start_; }
    Point getDelta() const { return location_ - previous_; }
    void moveTo(Point location);

  private:
    int id_ = 0;
    Point start_;
    Point previous_;
    Point location_;
};

}  // namespace engine
