#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"

TEST(Random, RangesStayInsideTheirBounds) {
    Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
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
