#pragma once
#include <optional>
#include <vector>

#include "platform/Vec3.h"

// Which way along a path: towards the hole or back towards the entry. The values are the
// index step a walk takes.
enum class Toward { Hole = 1, Entry = -1 };

// A place on a path: the point, and the segment it lies on (segment k runs from waypoint k to
// waypoint k + 1).
struct PathPoint {
    Vec3 position;
    int segment = 0;
};

// One path the balls roll along: its waypoints, from the entry to the hole, with every
// segment's length and direction measured once, so walking a chain costs few square roots.
// An empty path is walkable by nobody: every walk on it fails.
class Path {
public:
    // Waypoints per control node of the smoothed curve.
    static constexpr int kSmoothing = 5;

    Path() = default;
    explicit Path(std::vector<Vec3> waypoints);
    // The uniform Catmull-Rom curve through `nodes`, (n + 2) * smoothing waypoints of it,
    // starting just past the first node and ending exactly on the last.
    static Path ThroughNodes(const std::vector<Vec3>& nodes, int smoothing = kSmoothing);

    const std::vector<Vec3>& Waypoints() const { return waypoints_; }
    bool IsWalkable() const { return waypoints_.size() >= 2; }
    // The first and last waypoints; only for a path that has waypoints.
    Vec3 Entry() const { return waypoints_.front(); }
    Vec3 Hole() const { return waypoints_.back(); }

    // The point `distance` along the path from `from` (which lies on its segment), towards
    // the hole or back towards the entry; none when the path ends first.
    std::optional<PathPoint> Walk(PathPoint from, Toward toward, float distance) const;

    // A head's step of `distance`: it moves to the next waypoints one after another, never
    // past the waypoint it ends heading for. A head that passes the last segment has
    // reached the hole and keeps the segment it got to.
    enum class Step { Moved, ReachedHole, NotWalkable };
    Step Advance(PathPoint& at, Toward toward, float distance) const;

    // The waypoint a ball at `at` heads for; its own point on a path without waypoints.
    Vec3 NextWaypoint(PathPoint at, Toward toward) const;
    // How far `at` lies from the start of its segment.
    float DistanceIntoSegment(PathPoint at) const;
    // The whole segments from `segment` to the hole: a ball's distance to the hole, counted
    // from the start of its segment.
    float RemainingLength(int segment) const;
    // The distance along the path from `from` to `to`; a `to` on an earlier segment gives
    // minus the distance into `from`'s segment.
    float DistanceAlong(PathPoint from, PathPoint to) const;
    // The unit direction a ball on `segment` rolls in; none off the path.
    std::optional<Vec3> Heading(int segment, Toward toward) const;
    // `from`'s point first, then points about every `spacing` along the rest of the path.
    std::vector<Vec3> PointsEvery(PathPoint from, float spacing) const;

private:
    std::vector<Vec3> waypoints_;
    std::vector<float> lengths_;
    std::vector<Vec3> directions_;
};
