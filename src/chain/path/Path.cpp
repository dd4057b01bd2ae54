/*
 * Smooths a few control nodes into a dense polyline, measures its segments, then answers questions
 * about places and distances along it. ThroughNodes feeds the smoothed points to the constructor,
 * which fills lengths_ and directions_; the other methods only read these arrays. Entry k of both
 * describes the stretch from waypoint k to k + 1, so each holds one entry fewer than waypoints_, a
 * rule the indexing relies on. A place travels as a point plus a segment index, and Advance is the
 * one method that changes its caller's copy.
 */
#include "chain/path/Path.h"

#include <algorithm>

namespace {

// Maps t in 0..1 over all m spans to span s and local position u. With 4 nodes c holds 6 points
// and m is 3, so t = 0.5 gives 1.5: s = 1, u = 0.5, halfway in parameter between the second and
// third nodes. The cap at m - 1 keeps t = 1 inside the last span.
Vec3 Interp(const std::vector<Vec3>& c, float t) {
    int m = static_cast<int>(c.size()) - 3;
    int s = std::min(static_cast<int>(t * static_cast<float>(m)), m - 1);
    float u = t * static_cast<float>(m) - static_cast<float>(s);
    const Vec3& a = c[s];
    const Vec3& b = c[s + 1];
    const Vec3& cc = c[s + 2];
    const Vec3& d = c[s + 3];
    return ((-a + b * 3 - cc * 3 + d) * (u * u * u) + (a * 2 - b * 5 + cc * 4 - d) * (u * u) +
            (-a + cc) * u + b * 2) *
           0.5f;
}

// Waypoints are spaced evenly in t, not in length, so far-apart nodes get longer segments. Fewer
// than two nodes come back unchanged, as there is no span to curve.
std::vector<Vec3> SmoothPoints(const std::vector<Vec3>& points, int smooth) {
    size_t n = points.size();
    if (n <= 1) return points;

    std::vector<Vec3> c(n + 2);
    for (size_t i = 0; i < n; ++i) {
        c[i + 1] = points[i];
    }
    // The curve needs a neighbour beyond each end; on an open path the end nodes' neighbours are
    // mirrored outwards.
    c[0] = c[1] + (c[1] - c[2]);
    c[n + 1] = c[n] + (c[n] - c[n - 1]);
    // A closed path borrows its neighbours across the joint, so the curve has no kink there.
    if ((c[1] - c[n]).SqrLength() < 1e-10f) {
        c[0] = c[n - 1];
        c[n + 1] = c[2];
    }

    int count = static_cast<int>(n + 2) * smooth;
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(count));
    // Starts at k = 1, so the first node itself is not emitted. 4 nodes at smoothing 5 give count
    // 30: 29 points here plus the last node.
    for (int k = 1; k < count; ++k) {
        out.push_back(Interp(c, static_cast<float>(k) / static_cast<float>(count)));
    }
    // At t = 1 the spline is exactly the last node; taking it avoids rounding at the hole.
    out.push_back(points.back());
    return out;
}

}  // namespace

Path::Path(std::vector<Vec3> waypoints) : waypoints_(std::move(waypoints)) {
    for (size_t k = 0; k + 1 < waypoints_.size(); ++k) {
        Vec3 d = waypoints_[k + 1] - waypoints_[k];
        lengths_.push_back(d.Length());
        directions_.push_back(d.Normalized());
    }
}

Path Path::ThroughNodes(const std::vector<Vec3>& nodes, int smoothing) {
    return Path(SmoothPoints(nodes, smoothing));
}

// Adds up stretches until they cover the distance, then steps back by the excess. With waypoints
// at x = 0, 10, 20, going 9 holewards from x = 4 on segment 0 adds 6 and 10; the excess of 7 puts
// the point at 13 on segment 1.
std::optional<PathPoint> Path::Walk(PathPoint from, Toward toward, float distance) const {
    const int count = static_cast<int>(waypoints_.size());
    if (static_cast<int>(lengths_.size()) != count - 1) return std::nullopt;
    auto at = [this](int i) { return waypoints_[static_cast<size_t>(i)]; };
    auto length = [this](int i) { return lengths_[static_cast<size_t>(i)]; };
    auto dir = [this](int i) { return directions_[static_cast<size_t>(i)]; };
    const Vec3 marker = from.position;
    const int pathMarker = from.segment;
    // The first stretch runs from the marker; the rest are whole segments, already measured.
    float walked = 0;
    if (toward == Toward::Hole) {
        if (pathMarker < -1) return std::nullopt;
        for (int j = 0;; ++j) {
            int n = pathMarker + j + 1;
            if (n >= count) return std::nullopt;
            Vec3 p = at(n);
            walked += j == 0 ? Vec3::Distance(p, marker) : length(n - 1);
            if (walked >= distance) {
                // Segment -1 means a start before the first waypoint. No measured direction exists
                // there, so the line to the marker serves instead.
                if (n - 1 < 0) {
                    return PathPoint{p + (marker - p).Normalized() * (walked - distance), n - 1};
                }
                return PathPoint{p - dir(n - 1) * (walked - distance), n - 1};
            }
        }
    }
    if (pathMarker < 0 || pathMarker >= count) return std::nullopt;
    for (int j = 0;; --j) {
        int k = pathMarker + j;
        Vec3 p = at(k);
        walked += j == 0 ? Vec3::Distance(p, marker) : length(k);
        if (walked >= distance) {
            // No segment starts at the last waypoint, so here too the direction comes from the
            // marker.
            if (k + 1 >= count) {
                return PathPoint{p + (marker - p).Normalized() * (walked - distance), k};
            }
            return PathPoint{p + dir(k) * (walked - distance), k};
        }
        if (k - 1 < 0) return std::nullopt;
    }
}

Path::Step Path::Advance(PathPoint& at, Toward toward, float distance) const {
    const int count = static_cast<int>(waypoints_.size());
    if (count < 2 || static_cast<int>(lengths_.size()) != count - 1) return Step::NotWalkable;
    const int direction = static_cast<int>(toward);
    // What is left of the step after the waypoint ahead; at 0 or below, the head stays on its
    // segment.
    float rest = distance - Vec3::Distance(NextWaypoint(at, toward), at.position);
    if (rest > 0) {
        int idx = at.segment + direction;
        at.segment = idx;
        while (idx >= 1 && idx <= count - 2) {
            // |wp[idx + direction] - wp[idx]|
            rest -= lengths_[static_cast<size_t>(direction == 1 ? idx : idx - 1)];
            if (rest <= 0 || idx == count - 2) {
                at.segment = idx;
                break;
            }
            idx += direction;
        }
        // Holewards, the loop stops at segment count - 2 at the latest, so only a step begun on
        // the last segment can get here. It returns before the position is moved.
        if (at.segment >= count - 1) return Step::ReachedHole;
        if (at.segment < 0) at.segment = 0;
    }
    // Never past the waypoint: a head rolling back then rests on the first one instead of
    // stepping to and fro across it.
    at.position = Vec3::MoveTowards(at.position, NextWaypoint(at, toward), distance);
    return Step::Moved;
}

// Clamping makes segment -1 head for the first waypoint and keeps a place past the last segment
// aimed at the hole.
Vec3 Path::NextWaypoint(PathPoint at, Toward toward) const {
    if (waypoints_.empty()) return at.position;
    int i = toward == Toward::Hole ? at.segment + 1 : at.segment;
    return waypoints_[static_cast<size_t>(
        std::clamp(i, 0, static_cast<int>(waypoints_.size()) - 1))];
}

float Path::DistanceIntoSegment(PathPoint at) const {
    if (at.segment < 0 || at.segment >= static_cast<int>(waypoints_.size())) return 0;
    return Vec3::Distance(at.position, waypoints_[static_cast<size_t>(at.segment)]);
}

// A negative segment counts as 0, and one past the end gives 0. Lengths 2, 3, 4 from segment 1
// give 7.
float Path::RemainingLength(int segment) const {
    float sum = 0;
    for (int i = std::max(segment, 0); i < static_cast<int>(lengths_.size()); ++i) {
        sum += lengths_[static_cast<size_t>(i)];
    }
    return sum;
}

// Measures between the two segment starts, then corrects for both offsets: with segments of 10,
// from 4 into segment 0 to 3 into segment 1 is 10 + 3 - 4 = 9. On a shared segment the result is
// negative when `to` lies behind.
float Path::DistanceAlong(PathPoint from, PathPoint to) const {
    if (from.segment > to.segment) return -DistanceIntoSegment(from);
    float sum = 0;
    int end = std::min(to.segment, static_cast<int>(lengths_.size()));
    for (int i = std::max(from.segment, 0); i < end; ++i) {
        sum += lengths_[static_cast<size_t>(i)];
    }
    return sum + DistanceIntoSegment(to) - DistanceIntoSegment(from);
}

std::optional<Vec3> Path::Heading(int segment, Toward toward) const {
    const int next = segment + static_cast<int>(toward);
    const int count = static_cast<int>(directions_.size()) + 1;
    // Both waypoints must exist, so segment 0 has no heading towards the entry.
    if (segment < 0 || next < 0 || segment >= count || next >= count) return std::nullopt;
    // Along wp[next] - wp[segment], from the measured segment directions.
    return toward == Toward::Hole ? directions_[static_cast<size_t>(segment)]
                                  : -directions_[static_cast<size_t>(next)];
}

// Spacing must be above 0, or the walk would never run off the end and stop the loop. With
// waypoints every 10, spacing 4 from x = 0 gives 4, 8, 12, then 14, because the walk restarts from
// the waypoint at 10.
std::vector<Vec3> Path::PointsEvery(PathPoint from, float spacing) const {
    std::vector<Vec3> positions{from.position};
    PathPoint marker = from;
    while (true) {
        std::optional<PathPoint> q = Walk(marker, Toward::Hole, spacing);
        if (!q) break;
        positions.push_back(q->position);
        // Each step starts again from the waypoint behind the point it reached. Within one
        // long segment that waypoint lies behind the marker, so the walk goes on from the
        // point itself instead of coming back to it for ever.
        marker.position =
            q->segment > marker.segment ? waypoints_[static_cast<size_t>(q->segment)] : q->position;
        marker.segment = q->segment;
    }
    return positions;
}
