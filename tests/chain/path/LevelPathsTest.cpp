/*
 * Checks the waypoints that Path::ThroughNodes samples from a list of nodes. Each test builds a
 * path and looks only at its Waypoints(), so the sampling can change freely as long as the count,
 * the hits on the nodes and the smoothness hold. The helpers above the tests supply the angle
 * measure and a closed ring of nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "chain/path/Path.h"

namespace {

// Turning angle in degrees at b on the way a -> b -> c.
float TurnDegrees(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 u = (b - a).Normalized();
    Vec3 v = (c - b).Normalized();
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp makes a straight run 0 degrees.
    float cosine = std::clamp(Vec3::Dot(u, v), -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

std::vector<Vec3> Circle(int nodes, float radius) {
    std::vector<Vec3> points;
    // The loop includes i == nodes and the modulo wraps it to angle 0, so the last point equals
    // the first exactly: 8 nodes give 9 points.
    for (int i = 0; i <= nodes; ++i) {
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i % nodes) / nodes;
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

}  // namespace

TEST(PathsSampling, GivesFiveTimesNodesPlusTwoWaypointsEndingOnTheLastNode) {
    const std::vector<std::vector<Vec3>> cases = {
        {{0, 0}, {3, 0}},
        {{0, 0}, {1, 1}, {2, 0}},
        {{-4, 2}, {-1, 2.5f}, {2, 1}, {3, -1}, {0, -2}, {-3, -1}, {-4, 0.5f}},
    };
    for (const auto& nodes : cases) {
        std::vector<Vec3> wp = Path::ThroughNodes(nodes).Waypoints();
        SCOPED_TRACE(nodes.size());
        // The lists of 2, 3 and 7 nodes must give 20, 25 and 45 waypoints.
        EXPECT_EQ(wp.size(), 5 * (nodes.size() + 2));
        EXPECT_EQ(wp.back(), nodes.back());
        // Sampling starts a little past the entry node, not on it.
        EXPECT_NE(wp.front(), nodes.front());
        EXPECT_LT(Vec3::Distance(wp.front(), nodes.front()), 0.5f);
    }
}

TEST(PathsSampling, PassesThroughEveryNodeAfterTheEntry) {
    std::vector<Vec3> nodes = {{0, 0}, {2, 1}, {4, 0}, {5, -2}};
    std::vector<Vec3> wp = Path::ThroughNodes(nodes).Waypoints();
    for (size_t i = 1; i < nodes.size(); ++i) {
        const Vec3& node = nodes[i];
        float nearest = 1e9f;
        for (const Vec3& p : wp)
            nearest = std::min(nearest, Vec3::Distance(p, node));
        EXPECT_LT(nearest, 1e-4f) << node.x << "," << node.y;
    }
}

TEST(PathsSampling, SinglePointStaysAlone) {
    std::vector<Vec3> wp = Path::ThroughNodes({{1, 2, 3}}).Waypoints();
    ASSERT_EQ(wp.size(), 1u);
    EXPECT_EQ(wp[0], Vec3(1, 2, 3));
}

TEST(PathsSampling, ClosedPathHasNoKinkAtTheJoint) {
    std::vector<Vec3> wp = Path::ThroughNodes(Circle(8, 2.0f)).Waypoints();
    size_t n = wp.size();
    float largestInside = 0;
    for (size_t i = 1; i + 1 < n; ++i) {
        largestInside = std::max(largestInside, TurnDegrees(wp[i - 1], wp[i], wp[i + 1]));
    }
    // The last waypoint is the joint; the first lies just past it.
    float atJoint = TurnDegrees(wp[n - 2], wp[n - 1], wp[0]);
    EXPECT_LE(atJoint, largestInside * 1.2f);
}
