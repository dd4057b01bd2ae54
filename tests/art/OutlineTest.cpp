/*
 * Checks Outline's signed distances, its unsigned ones for open lines, and the order in which its
 * shape builders lay down points, in picture coordinates where y grows downwards.
 */
#include "art/Outline.h"

#include <gtest/gtest.h>

namespace {
struct Probe {
    const char* what;
    float x, y;
    bool inside;
};
}  // namespace

// Fills rely on the sign: negative inside, also for shapes with dents like stars.
TEST(Outline, DistanceIsNegativeExactlyInside) {
    const Outline square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const Outline star = Outline::Star(50, 50, 40, 15, 5);
    const Probe squareProbes[] = {{"centre", 5, 5, true},
                                  {"near edge", 9.5f, 5, true},
                                  {"left", -1, 5, false},
                                  {"below", 5, 12, false},
                                  {"corner outside", 11, 11, false}};
    for (const Probe& p : squareProbes) {
        EXPECT_EQ(square.Distance(p.x, p.y) < 0, p.inside) << p.what;
    }
    // The star's top point lies at (50, 10) and its inner corners 15 from the middle. The dent
    // probe sits 36 degrees round at radius 30, about (67.6, 25.7): within the outer radius of 40,
    // yet outside the outline.
    const Probe starProbes[] = {
        {"centre", 50, 50, true},
        {"top point", 50, 14, true},
        {"dent between the top points", 50 + 30 * 0.5878f, 50 - 30 * 0.809f, false},
        {"far away", 0, 0, false}};
    for (const Probe& p : starProbes) {
        EXPECT_EQ(star.Distance(p.x, p.y) < 0, p.inside) << p.what;
    }
}

TEST(Outline, DistanceMeasuresToTheNearestEdge) {
    const Outline square({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    EXPECT_NEAR(square.Distance(5, 5), -5.f, 1e-4f);
    EXPECT_NEAR(square.Distance(13, 5), 3.f, 1e-4f);
    const Outline line({{0, 0}, {10, 0}}, false);  // open: unsigned, ends included
    EXPECT_NEAR(line.Distance(5, -2), 2.f, 1e-4f);
    // Beyond the end at (10, 0) the nearest point is that end: 3 across and 4 down give 5, where
    // an endless line would give 4.
    EXPECT_NEAR(line.Distance(13, 4), 5.f, 1e-4f);
}

TEST(Outline, ShapesStartAtTheTopAndTurnClockwise) {
    const Outline tri = Outline::Regular(0, 0, 10, 3);
    ASSERT_EQ(tri.points().size(), 3u);
    EXPECT_NEAR(tri.points()[0].x, 0.f, 1e-4f);
    EXPECT_NEAR(tri.points()[0].y, -10.f, 1e-4f);  // up in picture coordinates
    // A third of a turn clockwise from the top is about (8.66, 5).
    EXPECT_GT(tri.points()[1].x, 0.f);             // next corner to the right
    // Arc angles count from the top too, so 90 degrees ends at (10, 0).
    const Outline arc = Outline::Arc(0, 0, 10, 0, 90, 4);
    EXPECT_FALSE(arc.closed());
    EXPECT_NEAR(arc.points().back().x, 10.f, 1e-4f);
    EXPECT_NEAR(arc.points().back().y, 0.f, 1e-4f);
}
