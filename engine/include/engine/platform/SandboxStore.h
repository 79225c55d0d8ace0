#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace engine {

// The store of desktop runs: known products with their price texts and one configured
// outcome for every purchase. Answers come as the platform side's callbacks, on the next
// frame at the earliest; held purchases wait until completeHeld answers them.
class SandboxStore {
  public:
    enum class Outcome { Succeed, Fail, Hold };

    SandboxStore() = default;
    SandboxStore(std::map<std::string, std::string> prices, Outcome outcome);

    // "success", "failure" or "hold"; false for anything else.
    static bool parseOutcome(const std::string& name, Outcome& outcome);

    // Answers with the product's price; an unknown product gets no answer (one log line).
    void requestPrice(const std::string& productId);
    // Answers by the configured outcome, or holds the purchase; an unknown product fails.
    void purchase(const std::string& productId);
    // Answers the oldest held purchase; false when none is held.
    bool completeHeld(bool succeeded);
    std::size_t getHeldCount() const { return held_.size(); }

  private:
    static void answerPurchase(bool succeeded, const std::string& productId);

    std::map<std::string, std::string> prices_;
    Outcome outcome_ = Outcome::Succeed;
    std::deque<std::string> held_;
};

}  // namespace engine
