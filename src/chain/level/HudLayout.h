#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Vec3.h"

struct LevelDefinition;
class FieldOccupancy;

// Finds room for the level screen's HUD from the level's geometry: no block hides any part
// of a path, a hole, the launcher or the line the launcher slides along. Each block goes as
// near its usual place as the field allows, hugging the screen's edges where there is room,
// and smaller or in pieces where there is not.
class HudLayout {
public:
    // One rectangle of a block, by its size and, when the block stands whole at its usual
    // place, where its centre sits relative to that place. A piece that may turn can stand
    // upright (a row of buttons becomes a column).
    struct Piece {
        Vec3 size;
        Vec3 offset{};
        bool mayTurn = false;
        bool operator==(const Piece&) const = default;
    };
    struct Block {
        // Names the block in messages.
        std::string name;
        // The centre of its usual place.
        Vec3 home;
        // Ways to lay it out, preferred first: whole, then in pieces.
        std::vector<std::vector<Piece>> arrangements;
        bool operator==(const Block&) const = default;
    };
    struct PlacedPiece {
        Vec3 centre;
        bool turned = false;
    };
    struct Spot {
        PlacedPiece piece;
        Vec3 half;
        float cost = 0;
    };
    struct Placement {
        size_t arrangement = 0;
        float scale = 1;
        std::vector<PlacedPiece> pieces;
    };
    struct Result {
        // One per block, in order, once every block found room.
        std::vector<Placement> blocks;
        // The first block that found none; empty when all did.
        std::string noRoomFor;
        explicit operator bool() const { return noRoomFor.empty(); }
    };

    // How small a block may get.
    static constexpr float kScales[] = {1.f, 0.85f, 0.7f};
    // Kept free round every path: the drawn track and a little air.
    static constexpr float kTrackReach = 0.4f;
    static constexpr float kHoleReach = 0.52f;
    static constexpr float kLauncherReach = 0.8f;
    // Between blocks, and between a block and the screen's edge.
    static constexpr float kGap = 0.08f;
    static constexpr float kEdgeMargin = 0.06f;

    // The blocks are placed in order, each where it hides nothing and keeps clear of those
    // placed before it. The loader keeps the layout it checked with the level, so the level
    // screen does not search again.
    static Result Place(const LevelDefinition& level, const std::vector<Block>& blocks);
    // What the level leaves free before any block is placed.
    static FieldOccupancy FreeRoom(const LevelDefinition& level);

    // Spots are searched on a grid of this pitch over the usable area.
    static constexpr float kStep = 0.05f;
    // What a piece whose usual place is `home` pays for standing at `at`: its distance from
    // there, its room from the nearest edge (dearly), and being turned.
    static float SpotCost(Vec3 at, Vec3 half, Vec3 home, bool turned);
    // The cheapest clear spot for one piece at one size, or none. Of spots that cost the
    // same, the one met first wins, going through the usual place (clamped into the usable
    // area) and then the grid row by row from the bottom left, upright before turned.
    static std::optional<Spot> CheapestSpot(const FieldOccupancy& room, const Piece& piece,
                                            float scale, Vec3 home);
};
