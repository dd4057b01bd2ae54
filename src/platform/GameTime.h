#pragma once
#include <cmath>
#include <cstdint>

// Simulation time is counted in whole fixed steps of 1/60 s and turned into seconds only at
// the edges, so that runs repeat bit for bit.
namespace GameTime {
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kDeltaTime = 1.0f / kStepsPerSecond;

// Steps to wait for `seconds`; never fewer than one, so "wait 0" means "next step".
inline int StepsFor(float seconds) {
    if (!(seconds > 0)) return 1;
    int steps = static_cast<int>(std::ceil(static_cast<double>(seconds) * kStepsPerSecond - 1e-4));
    return steps < 1 ? 1 : steps;
}
inline double SecondsOf(int64_t steps) { return static_cast<double>(steps) / kStepsPerSecond; }
}  // namespace GameTime
