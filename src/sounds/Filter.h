#pragma once
#include <cstddef>

enum class FilterMode { None, LowPass, BandPass, HighPass };

// A state-variable filter (trapezoidal form): stable under fast cutoff sweeps, which is what
// makes noise into whooshes and saws into soft pads.
class Filter {
public:
    explicit Filter(FilterMode mode = FilterMode::None) : mode_(mode) {}

    // `resonance` 0 is flat, towards 1 rings at the cutoff.
    void SetCutoff(float hz, float sampleRate, float resonance = 0.f);
    // Filters `count` samples in place.
    void Process(float* samples, size_t count);

private:
    FilterMode mode_;
    float k_ = 2.f;
    float a1_ = 1.f, a2_ = 0.f, a3_ = 0.f;
    float ic1_ = 0.f, ic2_ = 0.f;
};
