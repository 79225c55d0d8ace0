#pragma once

#include "engine/action/Action.h"

namespace engine {

class FiniteTimeAction;

// Runs an action over and over until stopped; never done. Each round takes over the
// time left from the one before. An action of no duration runs once per frame.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

  private:
    RepeatForever() = default;
    bool init(FiniteTimeAction* action);

    FiniteTimeAction* inner_ = nullptr;
    double elapsed_ = 0;
};

}  // namespace engine
