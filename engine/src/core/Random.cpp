/*
 * Supplies random numbers from two separate generators, which seed() resets together so that a
 * sequence can be repeated. lrand48() draws on the 48-bit state, the uniform functions on the
 * Mersenne Twister.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

struct Sources {
    std::mt19937 uniform{std::random_device{}()};
    // 48-bit state of the classic drand48 family: x' = (a x + c) mod 2^48.
    uint64_t lcgState = 0x1234ABCD330EULL;
};

Sources& sources() {
    static Sources current;
    return current;
}

}  // namespace

void Random::seed(uint64_t value) {
    // Folds the upper half of the seed into the lower, so both count.
    sources().uniform.seed(static_cast<uint32_t>(value ^ (value >> 32)));
    sources().lcgState = ((value & 0xFFFFFFFFULL) << 16) | 0x330EULL;
}

uint32_t Random::uniform32() {
    return sources().uniform();
}

uint32_t Random::uniform(uint32_t bound) {
    if (bound == 0)
        return 0;
    // The upper end is inclusive: bound 6 gives 0 to 5.
    std::uniform_int_distribution<uint32_t> distribution(0, bound - 1);
    return distribution(sources().uniform);
}

long Random::lrand48() {
    constexpr uint64_t multiplier = 0x5DEECE66DULL;
    constexpr uint64_t increment = 0xB;
    constexpr uint64_t mask = (1ULL << 48) - 1;
    uint64_t& state = sources().lcgState;
    state = (multiplier * state + increment) & mask;
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<long>(state >> 17);
}

}  // namespace engine
