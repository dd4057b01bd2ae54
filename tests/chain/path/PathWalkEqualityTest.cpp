// The path type against the walking code it replaces, on every shipped level's paths: the
// results must be equal bit for bit, or the recorded bot runs would move.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "chain/Chain.h"
#include "chain/level/LevelLoader.h"
#include "chain/path/LevelPaths.h"
#include "chain/path/Path.h"
#include "platform/Random.h"

namespace {

// The segment arrays have one entry fewer than wp: lengths[k] and directions[k] belong to the
// stretch from wp[k] to wp[k + 1].
struct OldPath {
    std::vector<Vec3> wp;
    LevelPaths::Segments seg;
};

OldPath Measured(std::vector<Vec3> wp) {
    OldPath p{std::move(wp), {}};
    // Writing the bound as k + 1 < size keeps an empty list from wrapping the unsigned size; zero
    // or one waypoint leaves both arrays empty.
    for (size_t k = 0; k + 1 < p.wp.size(); ++k) {
        Vec3 d = p.wp[k + 1] - p.wp[k];
        p.seg.lengths.push_back(d.Length());
        p.seg.directions.push_back(d.Normalized());
    }
    return p;
}

// Ball::destination, GetDistanceToEnd, DistanceToIndex, GetDistance and UpdateLeaderPosition
// as they were, on a plain path.
Vec3 OldDestination(const OldPath& p, Vec3 pos, int pathIndex, int direction) {
    if (p.wp.empty()) return pos;
    int i = direction == 1 ? pathIndex + 1 : pathIndex;
    // On segment 3 a ball heads for wp[4] going to the hole and for wp[3] going back. The clamp
    // makes an index off either end aim at the nearest end waypoint.
    return p.wp[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(p.wp.size()) - 1))];
}

// Measures the straight line from the segment's first waypoint to pos, so a ball pushed sideways
// reads slightly further along. An index off the path counts as 0.
float OldDistanceToIndex(const OldPath& p, Vec3 pos, int pathIndex) {
    if (pathIndex < 0 || pathIndex >= static_cast<int>(p.wp.size())) return 0;
    return Vec3::Distance(pos, p.wp[static_cast<size_t>(pathIndex)]);
}

float OldDistanceToEnd(const OldPath& p, int pathIndex) {
    const auto& lengths = p.seg.lengths;
    float sum = 0;
    // Sums whole segments, including the one the ball is on, without subtracting what it has
    // already covered there. A negative index gives the full length, and one past the last segment
    // gives 0.
    for (int i = std::max(pathIndex, 0); i < static_cast<int>(lengths.size()); ++i) {
        sum += lengths[static_cast<size_t>(i)];
    }
    return sum;
}

// Adds the whole segments between the two indices, then corrects for how far each point is into
// its own. With lengths of 2, from 0.5 into segment 0 to 1 into segment 2 is 4 + 1 - 0.5 = 4.5.
// When fromIndex is the larger, the result is only the negated distance into the starting segment,
// not the full way back, so swapping the arguments does not just flip the sign.
float OldDistance(const OldPath& p, Vec3 fromPos, int fromIndex, Vec3 toPos, int toIndex) {
    if (fromIndex > toIndex) return -OldDistanceToIndex(p, fromPos, fromIndex);
    const auto& lengths = p.seg.lengths;
    float sum = 0;
    int end = std::min(toIndex, static_cast<int>(lengths.size()));
    for (int i = std::max(fromIndex, 0); i < end; ++i) {
        sum += lengths[static_cast<size_t>(i)];
    }
    return sum + OldDistanceToIndex(p, toPos, toIndex) - OldDistanceToIndex(p, fromPos, fromIndex);
}

// 0 no move, 1 moved, 2 fell in the hole.
int OldAdvance(const OldPath& p, Vec3& pos, int& pathIndex, int direction, float step) {
    const auto& wp = p.wp;
    const auto& lengths = p.seg.lengths;
    const int count = static_cast<int>(wp.size());
    if (count < 2 || static_cast<int>(lengths.size()) != count - 1) return 0;
    // What is left of the step once the next waypoint is reached. At zero or below, the ball stays
    // on its segment and only the position changes.
    float rest = step - Vec3::Distance(OldDestination(p, pos, pathIndex, direction), pos);
    if (rest > 0) {
        int idx = pathIndex + direction;
        pathIndex = idx;
        // Spends the rest on whole segments until it runs out. With unit lengths, five waypoints
        // and a forward step of 2.2 from the middle of segment 0, rest is 1.7, then 0.7 after
        // segment 1 and -0.3 after segment 2, so the ball ends on segment 2.
        while (idx >= 1 && idx <= count - 2) {
            rest -= lengths[static_cast<size_t>(direction == 1 ? idx : idx - 1)];
            // Stopping at count - 2 holds a long forward step on the last segment, so the hole is
            // reached only by a step that starts there.
            if (rest <= 0 || idx == count - 2) {
                pathIndex = idx;
                break;
            }
            idx += direction;
        }
        // Returns before pos is touched, so a ball that falls in keeps its old position while its
        // index has already moved on.
        if (pathIndex >= count - 1) return 2;
        if (pathIndex < 0) pathIndex = 0;
    }
    // Moves in a straight line from the old position towards the new segment's waypoint, cutting
    // the corners passed on the way and stopping at that waypoint. The path type has to repeat
    // this shortcut to match.
    pos = Vec3::MoveTowards(pos, OldDestination(p, pos, pathIndex, direction), step);
    return 1;
}

// The direction Ball::CalculateRotateAxis rolled about, as it was.
std::optional<Vec3> OldHeading(const OldPath& p, int pathIndex, int direction) {
    const auto& dirs = p.seg.directions;
    int next = pathIndex + direction;
    int count = static_cast<int>(dirs.size()) + 1;
    if (pathIndex < 0 || next < 0 || pathIndex >= count || next >= count) return std::nullopt;
    // Rolling back uses the segment behind, reversed: from index 3 the heading is -dirs[2]. The
    // check above rejects a next index off either end, so both lookups stay in range.
    return direction == 1 ? dirs[static_cast<size_t>(pathIndex)] : -dirs[static_cast<size_t>(next)];
}

// Compares with no tolerance, since a rounding difference in one step would grow over a long run.
bool Same(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

std::vector<std::vector<Vec3>> ShippedNodeLists() {
    std::vector<std::vector<Vec3>> out;
    const auto dir = std::filesystem::path(CHAINSHOT_CONTENT_DIR) / "levels";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        LevelLoadResult loaded = LevelLoader::LoadFile(entry.path());
        // A file that does not load is skipped without failing here; the minimum number of lists
        // asserted by the test guards against comparing too few.
        if (!loaded) continue;
        for (int i = 0; i < loaded.attacks->numPaths; ++i) {
            out.push_back(loaded.attacks->paths[static_cast<size_t>(i)]);
        }
    }
    return out;
}

}  // namespace

TEST(PathWalkEquality, ThePathTypeWalksEveryShippedPathExactlyAsTheOldCodeDid) {
    const auto lists = ShippedNodeLists();
    ASSERT_GE(lists.size(), 12u);
    // The fixed seed repeats the same draws on each run. The order in which directory_iterator
    // gives the files is unspecified, though, so a case number may fall on another level on
    // another machine.
    Random random(14);
    int cases = 0;
    for (const auto& nodes : lists) {
        const OldPath old = Measured(LevelPaths::GetSmoothPoints(nodes, LevelPaths::kSmooth));
        const Path path = Path::ThroughNodes(nodes);
        ASSERT_EQ(path.Waypoints().size(), old.wp.size());
        for (size_t k = 0; k < old.wp.size(); ++k)
            ASSERT_TRUE(Same(path.Waypoints()[k], old.wp[k]));
        const int count = static_cast<int>(old.wp.size());
        for (int n = 0; n < 1000; ++n, ++cases) {
            // A point on a segment, or off it by a little, as a ball that was pushed aside.
            int seg = random.Range(-1, count + 1);
            // seg may lie off the path on purpose, to compare how both sides treat bad indices; s
            // is its nearest real segment, used only to place the ball.
            int s = std::clamp(seg, 0, count - 2);
            Vec3 pos = Vec3::Lerp(old.wp[static_cast<size_t>(s)],
                                  old.wp[static_cast<size_t>(s + 1)], random.Value()) +
                       Vec3{random.Range(-0.05f, 0.05f), random.Range(-0.05f, 0.05f), 0};
            int side = random.Value() < 0.5f ? 1 : -1;
            float distance = random.Range(0.0f, 6.0f);
            SCOPED_TRACE(testing::Message() << "case " << cases << " segment " << seg);

            // No segment has the index -7, so a walk that returned a point without setting the
            // index would show up in the comparison below.
            int oldIndex = -7;
            std::optional<Vec3> was =
                Chain::WalkPath(old.wp, old.seg, pos, seg, side, distance, oldIndex);
            std::optional<PathPoint> is =
                path.Walk({pos, seg}, side == 1 ? Toward::Hole : Toward::Entry, distance);
            ASSERT_EQ(was.has_value(), is.has_value());
            if (was) {
                ASSERT_TRUE(Same(*was, is->position));
                ASSERT_EQ(oldIndex, is->segment);
            }

            ASSERT_TRUE(
                Same(OldDestination(old, pos, seg, side),
                     path.NextWaypoint({pos, seg}, side == 1 ? Toward::Hole : Toward::Entry)));
            ASSERT_EQ(OldDistanceToIndex(old, pos, seg), path.DistanceIntoSegment({pos, seg}));
            ASSERT_EQ(OldDistanceToEnd(old, seg), path.RemainingLength(seg));
            int other = random.Range(-1, count + 1);
            int o = std::clamp(other, 0, count - 2);
            Vec3 otherPos = Vec3::Lerp(old.wp[static_cast<size_t>(o)],
                                       old.wp[static_cast<size_t>(o + 1)], random.Value());
            // Asked in both orders, so that each pair with different indices goes through the
            // early negative return once and through the summing branch once.
            ASSERT_EQ(OldDistance(old, pos, seg, otherPos, other),
                      path.DistanceAlong({pos, seg}, {otherPos, other}));
            ASSERT_EQ(OldDistance(old, otherPos, other, pos, seg),
                      path.DistanceAlong({otherPos, other}, {pos, seg}));

            std::optional<Vec3> oldHeading = OldHeading(old, seg, side);
            std::optional<Vec3> heading =
                path.Heading(seg, side == 1 ? Toward::Hole : Toward::Entry);
            ASSERT_EQ(oldHeading.has_value(), heading.has_value());
            if (oldHeading) {
                ASSERT_TRUE(Same(*oldHeading, *heading));
            }

            Vec3 oldPos = pos;
            // Unlike the queries above, the step is compared only from indices on the path, 0 to
            // count - 1.
            int oldSeg = std::clamp(seg, 0, count - 1);
            PathPoint at{pos, oldSeg};
            float step = random.Range(0.0f, 3.0f);
            int oldStep = OldAdvance(old, oldPos, oldSeg, side, step);
            Path::Step newStep = path.Advance(at, side == 1 ? Toward::Hole : Toward::Entry, step);
            ASSERT_EQ(oldStep, newStep == Path::Step::Moved         ? 1
                               : newStep == Path::Step::ReachedHole ? 2
                                                                    : 0);
            ASSERT_EQ(oldSeg, at.segment);
            if (oldStep == 1) {
                ASSERT_TRUE(Same(oldPos, at.position));
            }

            // Bonus points are compared on every 50th case, at most 20 times a path, and only for
            // an index on the path.
            if (n % 50 == 0 && seg >= 0 && seg < count) {
                auto oldPoints = Chain::BonusPositions(old.wp, old.seg, pos, seg);
                auto newPoints = path.PointsEvery({pos, seg}, Chain::BONUS_SPACING);
                ASSERT_EQ(oldPoints.size(), newPoints.size());
                for (size_t k = 0; k < oldPoints.size(); ++k)
                    ASSERT_TRUE(Same(oldPoints[k], newPoints[k]));
            }
        }
    }
    // At least 12 lists with 1000 cases each make 12,000, so this holds whenever the loops run to
    // their end.
    EXPECT_GE(cases, 10000);
}
