#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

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

    // One of the items, each as likely; the list must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    // An index drawn with the given weights; -1 for an empty list (a number is drawn all the
    // same, so what comes after does not depend on the list).
    int WeightedIndex(const std::vector<float>& weights) { return WeightedIndex(weights, Value()); }
    // The index that `r` in [0, 1] falls on when [0, 1] is cut in the weights' proportions.
    static int WeightedIndex(const std::vector<float>& weights, float r);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};
