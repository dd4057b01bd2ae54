/*
 * Checks that BentMiddle gives the midpoint of a segment pushed sideways by delta.
 */
#include <gtest/gtest.h>

#include "platform/Vec3.h"

TEST(Vec3, BentMiddleLiesBesideTheSegmentsMiddle) {
    struct Case {
        Vec3 begin, end;
        float delta;
        Vec3 expected;
    };
    // Positive delta goes to the left of the direction of travel: upwards from (0, 0) to (0, 4), 2
    // moves the middle (0, 2) to (-2, 2). Equal ends have no direction and give the point itself.
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, 1, {1, 1, 0}},
        {{0, 0, 0}, {2, 0, 0}, -1, {1, -1, 0}},
        {{1, 1, 0}, {1, 1, 0}, 3, {1, 1, 0}},
        {{0, 0, 0}, {0, 4, 0}, 2, {-2, 2, 0}},
    };
    for (const Case& c : cases) {
        Vec3 m = Vec3::BentMiddle(c.begin, c.end, c.delta);
        EXPECT_NEAR(m.x, c.expected.x, 1e-5);
        EXPECT_NEAR(m.y, c.expected.y, 1e-5);
    }
}
