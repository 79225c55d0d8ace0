#pragma once

#include <cstdint>

// The stamina a battle start costs. The whole state is "RecoverTime", the moment the last
// missing heart is back, so hearts also come back while the game is closed; "Heart" is
// always recomputed from it, never counted up, so ticks that share a wall-clock second
// (or a clock that stands still) cannot give a heart twice. A clock set back (a last heart
// further ahead than the stored hearts allow) keeps the hearts stored and restarts their
// count from now; a clock set forward refills them. Stored times saturate, never wrap.
class HeartRules {
  public:
    static constexpr int kMaxHearts = 5;
    static constexpr int64_t kSecondsPerHeart = 600;

    HeartRules() = delete;

    // Sets "Heart" from "RecoverTime" and the wall clock, and "RecoverTime" to 0 once
    // everything is back; returns the hearts held now.
    static int recount();
    // Recounts, then takes one heart when there is one; false leaves everything as it was.
    static bool spend();
    // All hearts back at once (the jewel is the caller's business).
    static void refill();
    // Seconds until the next heart comes back, 0 while all are there.
    static int64_t secondsToNextHeart();
};
