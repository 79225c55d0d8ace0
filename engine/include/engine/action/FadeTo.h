#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its value at the start to the given one.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double progress) override;

  protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

  private:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

}  // namespace engine
