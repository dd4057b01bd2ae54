#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Simulation time is counted in whole fixed steps of 1/60 s and turned into seconds only at
// the edges, so that runs repeat bit for bit.
namespace GameTime {
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kDeltaTime = 1.0f / kStepsPerSecond;

// Steps to wait for `seconds`; never fewer than one, so "wait 0" means "next step". A time
// beyond the int range of steps (over a year) saturates instead of wrapping into a short wait.
inline int StepsFor(float seconds) {
    if (!(seconds > 0)) return 1;
    double steps = std::ceil(static_cast<double>(seconds) * kStepsPerSecond - 1e-4);
    if (steps >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return steps < 1 ? 1 : static_cast<int>(steps);
}
inline double SecondsOf(int64_t steps) {
    return static_cast<double>(steps) / kStepsPerSecond;
}
}  // namespace GameTime
