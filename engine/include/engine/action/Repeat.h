#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an action `times` times back to back, restarting it on its target each time.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

  private:
    Repeat() = default;
    bool init(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

}  // namespace engine
