#include "chain/level/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <utility>

#include "chain/level/FieldOccupancy.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/PlayField.h"
#include "chain/path/Path.h"

namespace {
// What moving off the edge costs against sliding along it: a block slides a long way along
// the edge before it stands inside the field.
constexpr float kOffEdgeCost = 6.f;
constexpr float kTurnCost = 2.f;
constexpr float kPieceCost = 3.f;
constexpr float kScaleCost[] = {0.f, 2.5f, 5.f};
static_assert(std::size(kScaleCost) == std::size(HudLayout::kScales));

using Spot = HudLayout::Spot;

// The room between a rectangle and the nearest edge of the usable area.
float OffEdge(Vec3 centre, Vec3 half) {
    const float w = PlayField::kHalfWidth - HudLayout::kEdgeMargin;
    const float h = PlayField::kHalfHeight - HudLayout::kEdgeMargin;
    return std::max(0.f, std::min({centre.x - half.x + w, w - centre.x - half.x,
                                   centre.y - half.y + h, h - centre.y - half.y}));
}

// A box of grid points [x0, x1] x [y0, y1] still to be searched, and the least any spot in it
// can cost.
struct Region {
    int x0, x1, y0, y1;
    float bound;
    bool operator>(const Region& o) const { return bound > o.bound; }
};
}  // namespace

float HudLayout::SpotCost(Vec3 at, Vec3 half, Vec3 home, bool turned) {
    return kOffEdgeCost * OffEdge(at, half) + Vec3::Distance(at, home) + (turned ? kTurnCost : 0.f);
}

// The grid is not walked point by point. Boxes of grid points are taken cheapest first by the
// least cost any point in them can have (its distance from home and from the edge); a box
// whose points all cover a taken cell is dropped in one look, others are halved, and the
// search ends when the cheapest box left cannot beat the best spot found. The answer is the
// one a walk over every point gives.
std::optional<HudLayout::Spot> HudLayout::CheapestSpot(const FieldOccupancy& room,
                                                       const Piece& piece, float scale, Vec3 home) {
    std::optional<Spot> best;
    // Where a spot comes in the order above: pass (upright, turned), then -1 for the usual
    // place or the grid index row by row.
    std::pair<int, long> bestOrder;
    for (bool turned : {false, true}) {
        if (turned && !piece.mayTurn) continue;
        Vec3 size = piece.size * scale;
        if (turned) std::swap(size.x, size.y);
        const Vec3 half = size * 0.5f;
        const float w = PlayField::kHalfWidth - HudLayout::kEdgeMargin - half.x;
        const float h = PlayField::kHalfHeight - HudLayout::kEdgeMargin - half.y;
        if (w < 0 || h < 0) continue;
        const int nx = static_cast<int>(std::floor(2 * w / kStep));
        const int ny = static_cast<int>(std::floor(2 * h / kStep));
        const float turnCost = turned ? kTurnCost : 0.f;
        auto gridX = [&](int ix) { return -w + static_cast<float>(ix) * kStep; };
        auto gridY = [&](int iy) { return -h + static_cast<float>(iy) * kStep; };
        // A clear spot replaces the best unless it costs more, or the same and comes later.
        auto offer = [&](Vec3 at, long index) {
            float cost = SpotCost(at, half, home, turned);
            const std::pair<int, long> order{turned ? 1 : 0, index};
            if (best && (cost > best->cost || (cost == best->cost && order > bestOrder))) return;
            best = Spot{{at, turned}, half, cost};
            bestOrder = order;
        };
        const Vec3 usual{std::clamp(home.x, -w, w), std::clamp(home.y, -h, h)};
        if (room.IsClear(usual, half, HudLayout::kEdgeMargin)) offer(usual, -1);

        const FieldOccupancy::GridProbe probe(room, half, HudLayout::kEdgeMargin, -w, -h, kStep, nx,
                                              ny);
        // Both parts of the cost grow away from a box's nearest point and edge, so their
        // least values bound every point in it.
        auto region = [&](int x0, int x1, int y0, int y1) {
            const float left = gridX(x0), right = gridX(x1);
            const float bottom = gridY(y0), top = gridY(y1);
            const float edge = OffEdge({left, bottom}, half);
            const float nearEdge =
                std::min({edge, OffEdge({right, top}, half), OffEdge({left, top}, half),
                          OffEdge({right, bottom}, half)});
            const Vec3 nearest{std::clamp(home.x, left, right), std::clamp(home.y, bottom, top)};
            return Region{x0, x1, y0, y1,
                          kOffEdgeCost * nearEdge + Vec3::Distance(nearest, home) + turnCost};
        };
        std::priority_queue<Region, std::vector<Region>, std::greater<Region>> open;
        open.push(region(0, nx, 0, ny));
        while (!open.empty()) {
            const Region r = open.top();
            open.pop();
            // The slack covers rounding: a spot that could tie is never passed over.
            if (best && r.bound * 0.999f - 1e-4f > best->cost) break;
            if (probe.AllBlocked(r.x0, r.x1, r.y0, r.y1)) continue;
            if (r.x0 == r.x1 && r.y0 == r.y1) {
                if (probe.IsClear(r.x0, r.y0)) {
                    offer({gridX(r.x0), gridY(r.y0)}, static_cast<long>(r.y0) * (nx + 1) + r.x0);
                }
                continue;
            }
            if (r.x1 - r.x0 >= r.y1 - r.y0) {
                const int mid = (r.x0 + r.x1) / 2;
                open.push(region(r.x0, mid, r.y0, r.y1));
                open.push(region(mid + 1, r.x1, r.y0, r.y1));
            } else {
                const int mid = (r.y0 + r.y1) / 2;
                open.push(region(r.x0, r.x1, r.y0, mid));
                open.push(region(r.x0, r.x1, mid + 1, r.y1));
            }
        }
    }
    return best;
}

namespace {
struct Choice {
    HudLayout::Placement placement;
    std::vector<Vec3> halves;
    float cost = std::numeric_limits<float>::infinity();
};

// Every piece of one arrangement at one size, each in the cheapest spot the others leave.
std::optional<Choice> Arrange(FieldOccupancy room, const HudLayout::Block& block,
                              size_t arrangement, size_t scaleIndex) {
    const float scale = HudLayout::kScales[scaleIndex];
    const auto& pieces = block.arrangements[arrangement];
    Choice choice;
    choice.placement = {arrangement, scale, {}};
    choice.cost = kScaleCost[scaleIndex] + kPieceCost * static_cast<float>(pieces.size() - 1);
    for (const HudLayout::Piece& piece : pieces) {
        std::optional<Spot> spot =
            HudLayout::CheapestSpot(room, piece, scale, block.home + piece.offset * scale);
        if (!spot) return std::nullopt;
        choice.placement.pieces.push_back(spot->piece);
        choice.halves.push_back(spot->half);
        choice.cost += spot->cost;
        room.TakeRect(spot->piece.centre, spot->half + Vec3(HudLayout::kGap, HudLayout::kGap));
    }
    return choice;
}
}  // namespace

FieldOccupancy HudLayout::FreeRoom(const LevelDefinition& level) {
    FieldOccupancy room;
    const size_t paths =
        std::min(level.paths.size(), static_cast<size_t>(std::max(level.numPaths, 0)));
    for (size_t i = 0; i < paths; ++i) {
        const Path path = Path::ThroughNodes(level.paths[i]);
        const std::vector<Vec3>& waypoints = path.Waypoints();
        room.TakeAlong(waypoints, kTrackReach);
        if (!waypoints.empty()) room.TakeDisc(waypoints.back(), kHoleReach);
    }
    const Vec3 c = level.launcherPosition;
    room.TakeDisc(c, kLauncherReach);
    // The fixed modes slide the launcher along a whole line of the field.
    switch (level.shooterType) {
        case AimMode::Up:
        case AimMode::Down:
            room.TakeRect({0, c.y}, {PlayField::kHalfWidth, kLauncherReach});
            break;
        case AimMode::Left:
        case AimMode::Right:
            room.TakeRect({c.x, 0}, {kLauncherReach, PlayField::kHalfHeight});
            break;
        case AimMode::Rotate:
            break;
    }
    return room;
}

HudLayout::Result HudLayout::Place(const LevelDefinition& level, const std::vector<Block>& blocks) {
    Result result;
    FieldOccupancy room = FreeRoom(level);
    for (const Block& block : blocks) {
        std::optional<Choice> best;
        for (size_t a = 0; a < block.arrangements.size(); ++a) {
            for (size_t s = 0; s < std::size(kScales); ++s) {
                // Nothing later can beat a choice that costs less than its penalty alone.
                const float floor =
                    kScaleCost[s] +
                    kPieceCost * static_cast<float>(block.arrangements[a].size() - 1);
                if (best && best->cost <= floor) continue;
                std::optional<Choice> c = Arrange(room, block, a, s);
                if (c && (!best || c->cost < best->cost)) best = std::move(c);
            }
        }
        if (!best) {
            result.blocks.clear();
            result.noRoomFor = block.name;
            return result;
        }
        for (size_t i = 0; i < best->halves.size(); ++i) {
            room.TakeRect(best->placement.pieces[i].centre, best->halves[i] + Vec3(kGap, kGap));
        }
        result.blocks.push_back(std::move(best->placement));
    }
    return result;
}
