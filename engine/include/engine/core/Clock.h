#pragma once

#include <cstdint>

namespace engine {

// The wall clock the game reads for hearts and time stamps (Unix seconds).
// Real time by default; tests and scripted runs set it and move it forward.
class Clock {
  public:
    static int64_t now();
    // From now on the clock reads `seconds` and only moves when advanced.
    static void set(int64_t seconds);
    static void advance(int64_t seconds);
    // Back to the system's real time.
    static void useRealTime();
};

}  // namespace engine
