#pragma once

#include <cstdint>

namespace engine {

// The game's two random sources, both seedable so that runs can be repeated.
class Random {
  public:
    // Seeds both sources.
    static void seed(uint64_t value);
    // Uniform over all 32-bit values.
    static uint32_t uniform32();
    // Uniform below `bound` without modulo bias; 0 when bound is 0.
    static uint32_t uniform(uint32_t bound);
    // Non-negative 31-bit value from a 48-bit linear congruential generator.
    static long lrand48();
};

}  // namespace engine
