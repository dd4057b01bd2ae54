#pragma once
#include <optional>
#include <vector>

#include "platform/Vec3.h"

// The two or three points a boss moves between. With a third point the body goes round
// A→B→C→A; with two it goes back and forth.
class Waypoints {
public:
    Waypoints() = default;
    explicit Waypoints(std::vector<Vec3> points) : points_(std::move(points)) {}

    // The point after `p` when the body stands on one; none when it stands on none.
    std::optional<Vec3> Next(Vec3 p) const;
    // The waypoint the body stands on (checked in the order A, B, C).
    std::optional<Vec3> At(Vec3 p) const;
    static bool Same(Vec3 a, Vec3 b);

    const std::vector<Vec3>& Points() const { return points_; }

private:
    std::vector<Vec3> points_;
};
