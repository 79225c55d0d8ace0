#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Removes the target from its parent; with cleanup (the default) that also stops
// the target's actions, this one and any sequence it is part of included.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    void update(double progress) override;

  private:
    RemoveSelf() = default;

    bool cleanup_ = true;
};

}  // namespace engine
