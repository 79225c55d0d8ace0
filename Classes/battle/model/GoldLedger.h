#pragma once

#include <cstdint>

// The gold a battle has collected, credited to the player only when the stage is cleared.
class GoldLedger {
  public:
    // A gain is counted in over this many steps, so a gain below it counts as this much.
    static constexpr int64_t kCountSteps = 30;

    // What a gain adds: at least kCountSteps, even for nothing.
    static int64_t counted(int64_t gain) { return gain / kCountSteps < 1 ? kCountSteps : gain; }

    int64_t total() const { return total_; }
    // Adds a gain as counted; returns what was added.
    int64_t credit(int64_t gain);

  private:
    int64_t total_ = 0;
};
