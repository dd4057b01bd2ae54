#include "app/FrameClock.h"

#include <algorithm>

int FrameClock::Advance(double elapsedSeconds) {
    accumulator_ += std::clamp(elapsedSeconds, 0.0, kLongestFrame);
    int steps = 0;
    // A hair of tolerance, so frames that add up to a step give one despite rounding.
    while (accumulator_ >= kStep - 1e-9 && steps < kMaxStepsPerFrame) {
        accumulator_ -= kStep;
        ++steps;
    }
    // Whatever is left beyond the cap is dropped rather than carried into a spiral.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, kStep);
    return steps;
}
