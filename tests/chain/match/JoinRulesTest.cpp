#include <gtest/gtest.h>

#include <cmath>

#include "chain/match/InsertionSide.h"
#include "chain/match/JoinSlide.h"
#include "platform/Engine.h"

namespace {

using Side = InsertionSide::Side;

// The touched ball at the origin, its slots one diameter ahead (+x, towards the hole) and
// behind.
const Vec3 kFront{0.52f, 0, 0};
const Vec3 kBack{-0.52f, 0, 0};

}  // namespace

TEST(InsertionSide, NearerSlotWinsUnlessTheAimClearlyPointsToTheOther) {
    struct Case {
        const char* what;
        Vec3 at;
        Vec3 direction;
        Side expected;
    };
    const Case cases[] = {
        {"clearly nearer the front", {0.2f, 0.5f}, {0, -1}, Side::Front},
        {"clearly nearer the back", {-0.2f, 0.5f}, {0, -1}, Side::Back},
        // Barely nearer the front, flying steeply towards the back: goes behind.
        {"aimed past it towards the back", {0.05f, 0.5f}, Vec3{-1, -1}.Normalized(), Side::Back},
        {"aimed past it towards the front", {-0.05f, 0.5f}, Vec3{1, -1}.Normalized(), Side::Front},
        // The far side's angle must be under two thirds of the near side's.
        {"aim not clear enough", {0.05f, 0.5f}, {0, -1}, Side::Front},
        {"no flight direction", {0.05f, 0.5f}, {0, 0}, Side::Front},
        {"equally near goes behind", {0, 0.5f}, {0, -1}, Side::Back},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InsertionSide::Choose(c.at, kFront, kBack, c.direction), c.expected) << c.what;
    }
}

TEST(InsertionSide, AngleIsUnsignedDegreesAndZeroWithoutLength) {
    struct Case {
        Vec3 a, b;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0}, {3, 0}, 0},  {{1, 0}, {0, -2}, 90}, {{1, 0}, {-1, 0}, 180},
        {{1, 1}, {1, 0}, 45}, {{0, 0}, {1, 0}, 0},   {{1, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(InsertionSide::AngleBetween(c.a, c.b), c.degrees, 1e-3f);
    }
}

TEST(JoinSlide, EasesIntoTheTargetWithoutPassingIt) {
    Vec3 position{1, 0, 0};
    Vec3 velocity;
    float previous = position.x;
    for (int frame = 0; frame < 30; ++frame) {
        position = JoinSlide::Step(position, {}, velocity, Engine::kDeltaTime);
        ASSERT_GE(position.x, 0.0f) << "frame " << frame;
        ASSERT_LE(position.x, previous) << "frame " << frame;
        previous = position.x;
    }
    EXPECT_LT(position.x, 1e-3f);
    // Most of the way within the smoothing time of a few frames.
    position = {1, 0, 0};
    velocity = {};
    for (int frame = 0; frame < 4; ++frame)
        position = JoinSlide::Step(position, {}, velocity, Engine::kDeltaTime);
    EXPECT_LT(position.x, 0.5f);
}

TEST(JoinSlide, AStepThatWouldOvershootStopsOnTheTarget) {
    Vec3 velocity{-100, 0, 0};
    Vec3 position = JoinSlide::Step({0.1f, 0, 0}, {}, velocity, Engine::kDeltaTime);
    EXPECT_EQ(position, Vec3{});
    EXPECT_EQ(velocity, Vec3{});
}
