/*
 * Checks the weighted random choice, the geometry helpers and the child filter against small
 * tables and scenes. Tests that need a random source, a camera or objects build an EngineFixture
 * first; the others call the functions directly.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Random.h"
#include "shell/core/CUtils.h"
#include "shell/core/InterfaceCamera.h"

// The draw r is scaled by the sum of the weights: for {2, 1, 1} and 0.6 the target is 2.4, past
// the first weight of 2, so index 1 is chosen. Zero weights are skipped even at r = 0, r = 1 still
// lands on the last index, and an empty list gives -1.
TEST(CUtils, ChooseRandomWithProbs) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0.f, 2},    {{0, 0, 1}, 0.5f, 2}, {{0, 0, 1}, 1.f, 2}, {{1, 1}, 0.f, 0},
        {{1, 1}, 0.49f, 0},     {{1, 1}, 0.51f, 1},   {{1, 1}, 1.f, 1},    {{2, 1, 1}, 0.6f, 1},
        {{0.5f, 0.5f}, 1.f, 1}, {{}, 0.3f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Random::WeightedIndex(c.weights, c.r), c.expected) << c.r;
}

TEST(CUtils, ChooseRandomWithProbsIsFairForEqualWeights) {
    EngineFixture f;
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i)
        ++counts[f.engine.random().WeightedIndex({1, 1})];
    // The standard deviation of 4000 fair draws is about 32, so 200 leaves ample room for chance.
    EXPECT_NEAR(counts[0], 2000, 200);
}

// The middle is moved by delta to the left of the direction from begin to end: (0, 0) to (0, 4)
// with 2 gives (-2, 2). Equal ends have no direction and give the point itself.
TEST(CUtils, GetMiddlePoint) {
    struct Case {
        Vec3 begin, end;
        float delta;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, 1, {1, 1, 0}},
        {{0, 0, 0}, {2, 0, 0}, -1, {1, -1, 0}},
        {{1, 1, 0}, {1, 1, 0}, 3, {1, 1, 0}},
        {{0, 0, 0}, {0, 4, 0}, 2, {-2, 2, 0}},
    };
    for (const Case& c : cases) {
        Vec3 m = CUtils::GetMiddlePoint(c.begin, c.end, c.delta);
        EXPECT_NEAR(m.x, c.expected.x, 1e-5);
        EXPECT_NEAR(m.y, c.expected.y, 1e-5);
    }
}

TEST(CUtils, IsOutOfScreenCountsThePaddedEdgeAsInside) {
    EngineFixture f;
    f.scene().CreateObject("camera").AddComponent<InterfaceCamera>();
    float w = InterfaceCamera::instance->width;
    EXPECT_FALSE(CUtils::IsOutOfScreen({w, 0, 0}, 0));
    EXPECT_TRUE(CUtils::IsOutOfScreen({w + 0.001f, 0, 0}, 0));
    EXPECT_FALSE(CUtils::IsOutOfScreen({w + 0.4f, 0, 0}, 0.5f));
    EXPECT_TRUE(CUtils::IsOutOfScreen({0, -InterfaceCamera::instance->height - 0.6f, 0}, 0.5f));
}

TEST(CUtils, ActiveChildrenKeepOrder) {
    EngineFixture f;
    Object& p = f.scene().CreateObject("p");
    Object& a = f.scene().CreateObject("a", &p);
    f.scene().CreateObject("b", &p).SetActive(false);
    Object& c = f.scene().CreateObject("c", &p);
    EXPECT_EQ(p.Children().size(), 3u);
    EXPECT_EQ(CUtils::GetActiveChildren(p), (std::vector<Object*>{&a, &c}));
}
