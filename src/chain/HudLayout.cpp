/*
 * Finds places for the HUD blocks on a level's field, clear of the tracks, the holes and the
 * launcher. Blocks are placed in the order given, and each takes its room before the next is
 * tried. For a block, the arrangements and sizes compete by cost: distance from home, distance
 * from the edge, turning, shrinking and splitting into pieces all add to it, and the cheapest
 * wins. If one block finds no room, the whole result is given up and that block is named.
 */
#include "chain/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "chain/Attacks.h"
#include "chain/FieldOccupancy.h"
#include "chain/Paths.h"
#include "chain/PlayField.h"

namespace {
constexpr float kStep = 0.05f;
// What moving off the edge costs against sliding along it: a block slides a long way along
// the edge before it stands inside the field.
constexpr float kOffEdgeCost = 6.f;
// Costs share the unit of distance: turning a piece is as bad as standing 2 units from its home.
constexpr float kTurnCost = 2.f;
constexpr float kPieceCost = 3.f;
// Paired by index with kScales.
constexpr float kScaleCost[] = {0.f, 2.5f, 5.f};
static_assert(std::size(kScaleCost) == std::size(HudLayout::kScales));

// `half` is the extent after scaling and turning, so it can be marked as taken without working it
// out again.
struct Spot {
    HudLayout::PlacedPiece piece;
    Vec3 half;
    float cost = 0;
};

// The room between a rectangle and the nearest edge of the usable area.
float OffEdge(Vec3 centre, Vec3 half) {
    const float w = PlayField::kHalfWidth - HudLayout::kEdgeMargin;
    const float h = PlayField::kHalfHeight - HudLayout::kEdgeMargin;
    return std::max(0.f, std::min({centre.x - half.x + w, w - centre.x - half.x,
                                   centre.y - half.y + h, h - centre.y - half.y}));
}

// The cheapest free spot for one piece, or none.
std::optional<Spot> BestSpot(const FieldOccupancy& room, const HudLayout::Piece& piece, float scale,
                             Vec3 home) {
    std::optional<Spot> best;
    for (bool turned : {false, true}) {
        if (turned && !piece.mayTurn) continue;
        Vec3 size = piece.size * scale;
        if (turned) std::swap(size.x, size.y);
        const Vec3 half = size * 0.5f;
        const float w = PlayField::kHalfWidth - HudLayout::kEdgeMargin - half.x;
        const float h = PlayField::kHalfHeight - HudLayout::kEdgeMargin - half.y;
        // The piece is larger than the usable area this way round; the other way may still fit.
        if (w < 0 || h < 0) continue;
        auto consider = [&](Vec3 at) {
            float cost = kOffEdgeCost * OffEdge(at, half) + Vec3::Distance(at, home) +
                         (turned ? kTurnCost : 0.f);
            // The cost is compared first because it spares the room test. A tie keeps the earlier
            // spot, so the home place and the unturned piece win over equals.
            if (best && cost >= best->cost) return;
            if (!room.IsClear(at, half, HudLayout::kEdgeMargin)) return;
            best = Spot{{at, turned}, half, cost};
        };
        // The usual place itself, then a fine grid over the whole field.
        consider({std::clamp(home.x, -w, w), std::clamp(home.y, -h, h)});
        // Rounding down keeps the last centre from passing w, where the piece would leave the
        // usable area.
        const int nx = static_cast<int>(std::floor(2 * w / kStep));
        const int ny = static_cast<int>(std::floor(2 * h / kStep));
        for (int iy = 0; iy <= ny; ++iy) {
            for (int ix = 0; ix <= nx; ++ix) {
                consider(
                    {-w + static_cast<float>(ix) * kStep, -h + static_cast<float>(iy) * kStep});
            }
        }
    }
    return best;
}

// `halves` runs parallel to the placement's pieces; Place needs both to mark the room taken.
struct Choice {
    HudLayout::Placement placement;
    std::vector<Vec3> halves;
    float cost = std::numeric_limits<float>::infinity();
};

// Every piece of one arrangement at one size, each in the cheapest spot the others leave.
std::optional<Choice> Arrange(FieldOccupancy room, const HudLayout::Block& block,
                              size_t arrangement, size_t scaleIndex) {
    // `room` is this call's own copy, so pieces block each other here without marking the caller's
    // room for an arrangement that may lose.
    const float scale = HudLayout::kScales[scaleIndex];
    const auto& pieces = block.arrangements[arrangement];
    Choice choice;
    choice.placement = {arrangement, scale, {}};
    // The cost before any piece is placed: three pieces at the second size start at 2.5 + 2 * 3 =
    // 8.5.
    choice.cost = kScaleCost[scaleIndex] + kPieceCost * static_cast<float>(pieces.size() - 1);
    for (const HudLayout::Piece& piece : pieces) {
        std::optional<Spot> spot = BestSpot(room, piece, scale, block.home + piece.offset * scale);
        // One piece without a spot rules out the whole arrangement at this size.
        if (!spot) return std::nullopt;
        choice.placement.pieces.push_back(spot->piece);
        choice.halves.push_back(spot->half);
        choice.cost += spot->cost;
        // Only the taken rectangle grows by the gap; later pieces are tested at their bare size,
        // so the gap is not counted twice.
        room.TakeRect(spot->piece.centre, spot->half + Vec3(HudLayout::kGap, HudLayout::kGap));
    }
    return choice;
}
}  // namespace

FieldOccupancy HudLayout::FreeRoom(const Attacks& level) {
    FieldOccupancy room;
    // The smaller of the two counts is used, and a negative numPaths counts as none: 3 with two
    // stored paths gives 2.
    const size_t paths =
        std::min(level.paths.size(), static_cast<size_t>(std::max(level.numPaths, 0)));
    for (size_t i = 0; i < paths; ++i) {
        std::vector<Vec3> waypoints = Paths::GetSmoothPoints(level.paths[i], Paths::kSmooth);
        room.TakeAlong(waypoints, kTrackReach);
        if (!waypoints.empty()) room.TakeDisc(waypoints.back(), kHoleReach);
    }
    const Vec3 c = level.cannonPosition;
    room.TakeDisc(c, kLauncherReach);
    // The fixed modes slide the launcher along a whole line of the field.
    switch (level.shooterType) {
        case ShooterType::Up:
        case ShooterType::Down:
            // Centred on x = 0 with the full half width, this covers the strip from one side of
            // the field to the other at the launcher's height.
            room.TakeRect({0, c.y}, {PlayField::kHalfWidth, kLauncherReach});
            break;
        case ShooterType::Left:
        case ShooterType::Right:
            room.TakeRect({c.x, 0}, {kLauncherReach, PlayField::kHalfHeight});
            break;
        case ShooterType::Rotate:
            break;
    }
    return room;
}

HudLayout::Result HudLayout::Place(const Attacks& level, const std::vector<Block>& blocks) {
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
                // The other costs are never negative, so the floor is a true lower bound: with a
                // best of 4, two pieces at the third size (5 + 3 = 8) are not searched.
                if (best && best->cost <= floor) continue;
                std::optional<Choice> c = Arrange(room, block, a, s);
                if (c && (!best || c->cost < best->cost)) best = std::move(c);
            }
        }
        if (!best) {
            // Blocks placed so far are dropped too, so a caller gets a full layout or none.
            result.blocks.clear();
            result.noRoomFor = block.name;
            return result;
        }
        for (size_t i = 0; i < best->halves.size(); ++i) {
            // Arrange marked only its own copy, so the winner is marked again here for the blocks
            // that follow.
            room.TakeRect(best->placement.pieces[i].centre, best->halves[i] + Vec3(kGap, kGap));
        }
        result.blocks.push_back(std::move(best->placement));
    }
    return result;
}
