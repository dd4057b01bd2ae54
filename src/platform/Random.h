#pragma once
#include <cstdint>

// The one seeded generator of the simulation. A small PCG so that every machine and standard
// library draws the same numbers from the same seed.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends possible.
    float Range(float min, float max);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};
