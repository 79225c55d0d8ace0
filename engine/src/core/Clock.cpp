/*
 * Tells the time in whole seconds, from the system clock or from a fixed value that stands still
 * until changed.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {
std::optional<int64_t>& fixedTime() {
    static std::optional<int64_t> seconds;
    return seconds;
}
}  // namespace

int64_t Clock::now() {
    if (fixedTime())
        return *fixedTime();
    return static_cast<int64_t>(std::time(nullptr));
}

void Clock::set(int64_t seconds) {
    fixedTime() = seconds;
}

void Clock::advance(int64_t seconds) {
    // Starting from real time, this also freezes the clock at the sum.
    fixedTime() = now() + seconds;
}

void Clock::useRealTime() {
    fixedTime().reset();
}

}  // namespace engine
