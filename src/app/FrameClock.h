#pragma once

// Turns real time into whole simulation steps: an accumulator with a clamp on long frames
// and a cap on steps per drawn frame, so a stall never makes the game race to catch up.
class FrameClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kLongestFrame = 0.25;
    static constexpr int kMaxStepsPerFrame = 5;

    // Seconds since the last call; returns how many steps to run now.
    int Advance(double elapsedSeconds);

private:
    double accumulator_ = 0;
};
