#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Array;

// Runs its actions one after the other. Each starts at the exact moment the one
// before it ends, taking over the rest of that frame's time, so nothing drifts;
// an instant action fires in the frame its turn is reached.
class Sequence : public ActionInterval {
  public:
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The array's FiniteTimeActions, in order.
    static Sequence* createWithArray(Array* actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

  private:
    Sequence() = default;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
