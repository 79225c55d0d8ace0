#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Hides and shows the target `times` times over the duration, then restores its
// visibility as it was at the start.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

  private:
    Blink() = default;

    unsigned times_ = 1;
    bool originallyVisible_ = true;
};

}  // namespace engine
