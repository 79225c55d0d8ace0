#pragma once

namespace engine {

// Frame times add up in float steps (12 x 1/60 may land a hair below 0.2), so a
// duration counts as reached once the elapsed time is within this margin of it.
inline constexpr double kTimeEpsilon = 1e-6;

constexpr bool timeReached(double elapsed, double duration) {
    return elapsed + kTimeEpsilon >= duration;
}

}  // namespace engine
