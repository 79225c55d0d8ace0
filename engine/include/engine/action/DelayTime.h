#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Does nothing for its duration; the usual way to wait before a call-back.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    void update(double) override {}

  private:
    DelayTime() = default;
};

}  // namespace engine
