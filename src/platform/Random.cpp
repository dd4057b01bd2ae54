/*
 * Advances a 64-bit state by multiply and add, and scrambles its old value into 32 bits. Float and
 * integer draws take one such output each, except that an empty integer range takes none.
 */
#include "platform/Random.h"

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for game use and is deterministic.
    uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    // With a span of 10, a draw of 2^31 picks 5.
    return minInclusive + static_cast<int>(pick);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::WeightedIndex(const std::vector<float>& weights, float r) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (float w : weights) {
        sum += w;
    }
    float x = sum * r;
    // Weights 1 and 3 with r = 0.5: x starts at 2, drops to 1 after the first weight, and index 1
    // is returned.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i]) return static_cast<int>(i);
        x -= weights[i];
    }
    // r = 1 or rounding: the last index.
    return static_cast<int>(weights.size()) - 1;
}
