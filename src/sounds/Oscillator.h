#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/Random.h"

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

// One band-limited oscillator. Square and saw smooth their jumps (PolyBLEP) so high notes do
// not alias into harsh whistles; noise comes from its own seeded generator so every run
// synthesises the same sounds without touching the simulation's random numbers.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, float pulseWidth = 0.5f, uint64_t noiseSeed = 1)
        : wave_(wave), pulseWidth_(pulseWidth), noise_(noiseSeed) {}

    // Writes `count` samples in [-1, 1]. `step` is the pitch as a fraction of the sample rate
    // and is multiplied by `growth` after every sample (a glide); returns the step reached.
    // Working a block at a time keeps the waveform choice out of the per-sample loop.
    float Fill(float* out, size_t count, float step, float growth = 1.f);
    void SetPhase(float phase) { phase_ = phase; }

    // A fast sine of a phase in cycles, any value; much cheaper than std::sin.
    static float Sine(float phase) { return SineOfCycle(phase - std::floor(phase)); }
    // The same for a phase already in [0, 1).
    static float SineOfCycle(float phase);

private:
    Waveform wave_;
    float pulseWidth_;
    float phase_ = 0;  // in cycles, [0, 1)
    Random noise_;
};
