#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>

namespace engine {

// The store of desktop runs: known products with their price texts and one configured
// outcome for every purchase. Answers come as the platform side's callbacks, on the next
// frame at the earliest; held purchases wait until completeHeld answers them. A purchase
// that succeeded stays unfinished until the game acknowledges it (finish), as a phone
// store keeps delivering it until then.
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
    // The game credited one purchase of the product; false (one log line) when none of its
    // successful purchases is unfinished.
    bool finish(const std::string& productId);
    std::size_t getUnfinishedCount() const { return unfinished_.size(); }

  private:
    void answerPurchase(bool succeeded, const std::string& productId);

    std::map<std::string, std::string> prices_;
    Outcome outcome_ = Outcome::Succeed;
    std::deque<std::string> held_;
    std::multiset<std::string> unfinished_;
};

}  // namespace engine
