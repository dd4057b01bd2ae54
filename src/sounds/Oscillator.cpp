#include "sounds/Oscillator.h"

#include <algorithm>
#include <cmath>

namespace {

// Polynomial correction around a jump at phase 0; `dt` is the phase step per sample.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.f;
    }
    if (t > 1.f - dt) {
        t = (t - 1.f) / dt;
        return t * t + t + t + 1.f;
    }
    return 0.f;
}

inline float Wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

// Runs `shape(phase, dt)` for each sample; the loop is instantiated once per waveform. At a
// steady pitch each phase is computed from the block's start rather than from the previous
// sample, so the samples do not wait on one another.
template <class Shape>
float FillWith(float* out, size_t count, float& phase, float step, float growth, Shape shape) {
    if (growth == 1.f) {
        const float dt = std::min(step, 0.5f);
        for (size_t i = 0; i < count; ++i) {
            out[i] = shape(Wrap(phase + dt * static_cast<float>(i)), dt);
        }
        phase = Wrap(phase + dt * static_cast<float>(count));
        return step;
    }
    for (size_t i = 0; i < count; ++i) {
        const float dt = std::min(step, 0.5f);
        out[i] = shape(phase, dt);
        phase = Wrap(phase + dt);
        step *= growth;
    }
    return step;
}

}  // namespace

float Oscillator::SineOfCycle(float phase) {
    // A parabola through the sine's zeros and peaks, then one refining step: within 0.1% of
    // the true sine, and only a few multiplications, far cheaper than std::sin.
    const float t = phase - std::round(phase);  // [-0.5, 0.5)
    const float y = 8.f * t - 16.f * t * std::fabs(t);
    return 0.225f * (y * std::fabs(y) - y) + y;
}

float Oscillator::Fill(float* out, size_t count, float step, float growth) {
    switch (wave_) {
        case Waveform::Sine:
            return FillWith(out, count, phase_, step, growth,
                            [](float p, float) { return SineOfCycle(p); });
        case Waveform::Triangle:
            return FillWith(out, count, phase_, step, growth,
                            [](float p, float) { return 4.f * std::fabs(p - 0.5f) - 1.f; });
        case Waveform::Saw:
            return FillWith(out, count, phase_, step, growth,
                            [](float p, float dt) { return 2.f * p - 1.f - PolyBlep(p, dt); });
        case Waveform::Square: {
            const float width = pulseWidth_;
            return FillWith(out, count, phase_, step, growth, [width](float p, float dt) {
                float shifted = p + 1.f - width;
                if (shifted >= 1.f) shifted -= 1.f;
                return (p < width ? 1.f : -1.f) + PolyBlep(p, dt) - PolyBlep(shifted, dt);
            });
        }
        case Waveform::Noise:
            for (size_t i = 0; i < count; ++i) {
                out[i] = noise_.Range(-1.f, 1.f);
            }
            return step;
    }
    return step;
}
