#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Mirrors (or un-mirrors) a FlipTarget vertically.
class FlipY : public ActionInstant {
  public:
    static FlipY* create(bool flipped);
    void update(double progress) override;

  private:
    FlipY() = default;

    bool flipped_ = false;
};

}  // namespace engine
