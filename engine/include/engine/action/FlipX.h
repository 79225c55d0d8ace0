#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Mirrors (or un-mirrors) a FlipTarget horizontally.
class FlipX : public ActionInstant {
  public:
    static FlipX* create(bool flipped);
    void update(double progress) override;

  private:
    FlipX() = default;

    bool flipped_ = false;
};

}  // namespace engine
