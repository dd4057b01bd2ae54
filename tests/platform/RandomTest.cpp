/*
 * Checks the bounds of the random numbers, that a seed fixes the sequence, and how weights choose
 * an index.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/EngineFixture.h"
#include "platform/Random.h"

TEST(Random, RangesStayInsideTheirBounds) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        // The upper bound is excluded, so only 2, 3, 4 and 5 can come, and 10000 draws must show
        // all four.
        int k = r.Range(2, 6);
        ASSERT_GE(k, 2);
        ASSERT_LT(k, 6);
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.Range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, WeightedIndexFollowsTheWeights) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    // r is a share of the total weight: with {2, 1, 1} and 0.6 it is 2.4 of 4, past the first
    // weight, so index 1. Zero weights are passed over even at r = 0, r = 1 stays on the last
    // index, and an empty list gives -1.
    const Case cases[] = {
        {{0, 0, 1}, 0.f, 2},    {{0, 0, 1}, 0.5f, 2}, {{0, 0, 1}, 1.f, 2}, {{1, 1}, 0.f, 0},
        {{1, 1}, 0.49f, 0},     {{1, 1}, 0.51f, 1},   {{1, 1}, 1.f, 1},    {{2, 1, 1}, 0.6f, 1},
        {{0.5f, 0.5f}, 1.f, 1}, {{}, 0.3f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Random::WeightedIndex(c.weights, c.r), c.expected) << c.r;
}

TEST(Random, WeightedIndexIsFairForEqualWeights) {
    EngineFixture f;
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i)
        ++counts[f.engine.random().WeightedIndex({1, 1})];
    // Chance alone strays by about 32, so 200 leaves ample room.
    EXPECT_NEAR(counts[0], 2000, 200);
}
