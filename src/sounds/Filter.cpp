/*
 * Runs a two-pole state-variable filter over a buffer in place. SetCutoff turns cutoff and
 * resonance into coefficients, which Process combines with two state values carried from sample to
 * sample. That state also lasts between calls, so a sound can be filtered in blocks while the
 * cutoff changes.
 */
#include "sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// What one filter step yields: all three responses at once.
struct Outputs {
    float low, band, high;
};

}  // namespace

void Filter::SetCutoff(float hz, float sampleRate, float resonance) {
    // The cap below half the rate keeps the tangent finite and positive: at 22050 it is 9922.5 Hz.
    const float limited = std::clamp(hz, 10.f, 0.45f * sampleRate);
    const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate);
    // Resonance 0 gives damping 2 and resonance 1 gives 0.1, so some damping remains at either
    // end.
    k_ = 2.f - 1.9f * std::clamp(resonance, 0.f, 1.f);
    a1_ = 1.f / (1.f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Filter::Process(float* samples, size_t count) {
    if (mode_ == FilterMode::None) return;
    auto step = [this](float in) {
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.f * v1 - ic1_;
        ic2_ = 2.f * v2 - ic2_;
        return Outputs{v2, v1, in - k_ * v1 - v2};
    };
    // The mode is chosen outside the loop so each loop stays branch-free.
    switch (mode_) {
        case FilterMode::LowPass:
            for (size_t i = 0; i < count; ++i) {
                samples[i] = step(samples[i]).low;
            }
            break;
        case FilterMode::BandPass:
            for (size_t i = 0; i < count; ++i) {
                samples[i] = step(samples[i]).band;
            }
            break;
        case FilterMode::HighPass:
            for (size_t i = 0; i < count; ++i) {
                samples[i] = step(samples[i]).high;
            }
            break;
        case FilterMode::None:
            break;
    }
}
