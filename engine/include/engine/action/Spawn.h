#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Array;

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithArray(Array* actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

  private:
    Spawn() = default;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
