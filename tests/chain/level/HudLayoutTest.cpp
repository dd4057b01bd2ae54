/*
 * Checks the HUD layout search against independent, simpler measurements. HudLayout::Place gets a
 * level and the block table; Covered turns its answer back into rectangles, and
 * ExpectNothingHidden measures those against the walked paths, holes, launcher, field edges and
 * each other. This runs over the shipped levels and over hand-made awkward ones. The search for a
 * single piece is compared with a plain walk over the whole grid, and the layout kept in a loaded
 * level with a fresh one.
 */
#include "chain/level/HudLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "chain/level/FieldOccupancy.h"
#include "chain/level/LevelHudBlocks.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/PlayField.h"
#include "chain/path/Path.h"
#include "platform/Random.h"

namespace {

// An upright rectangle given by its centre and half its width and height; `what` is the block's
// name, used in failure messages. A block split into pieces yields several with the same name.
struct Rect {
    Vec3 centre, half;
    std::string what;
};

// The rectangles a placement covers, worked out again from the block table.
std::vector<Rect> Covered(const std::vector<HudLayout::Block>& blocks,
                          const HudLayout::Result& result) {
    std::vector<Rect> out;
    // Result and table are matched by index, so the blocks passed here must be the ones the layout
    // was made from.
    for (size_t b = 0; b < result.blocks.size(); ++b) {
        const HudLayout::Placement& p = result.blocks[b];
        const auto& pieces = blocks[b].arrangements.at(p.arrangement);
        // The non-fatal form is needed because a fatal assertion only compiles in a function
        // returning void. The loop stops at the shorter list, so a mismatch is reported without
        // reading past either.
        EXPECT_EQ(p.pieces.size(), pieces.size());
        for (size_t i = 0; i < p.pieces.size() && i < pieces.size(); ++i) {
            Vec3 size = pieces[i].size * p.scale;
            // Turning swaps the sides after scaling: a 2 by 0.5 piece at scale 1 covers 0.5 by 2.
            if (p.pieces[i].turned) std::swap(size.x, size.y);
            out.push_back({p.pieces[i].centre, size * 0.5f, blocks[b].name});
        }
    }
    return out;
}

// Zero for a point inside or on the edge, since an axis within the half size counts as 0. For half
// sizes 1 and 1 round the origin, the point (3, 2) gives 2 and 1, so about 2.24.
float DistanceToRect(Vec3 p, const Rect& r) {
    float dx = std::max(std::fabs(p.x - r.centre.x) - r.half.x, 0.f);
    float dy = std::max(std::fabs(p.y - r.centre.y) - r.half.y, 0.f);
    return std::sqrt(dx * dx + dy * dy);
}

// Walks every path in small steps and measures from each point, so the check shares no code
// with the grid the layout searches.
void ExpectNothingHidden(const LevelDefinition& level, const std::vector<Rect>& rects,
                         const std::string& where) {
    for (int i = 0; i < level.numPaths; ++i) {
        std::vector<Vec3> wp = Path::ThroughNodes(level.paths[static_cast<size_t>(i)]).Waypoints();
        for (const Rect& r : rects) {
            for (size_t k = 0; k + 1 < wp.size(); ++k) {
                // Eight steps from the start of each stretch; its end is the start of the next
                // one, and the very last point is measured below with the hole's reach.
                for (int s = 0; s < 8; ++s) {
                    Vec3 p = Vec3::Lerp(wp[k], wp[k + 1], static_cast<float>(s) / 8.f);
                    // A gap up to 0.01 short of the reach still passes. A failure leaves only this
                    // helper, not the test that called it.
                    ASSERT_GE(DistanceToRect(p, r), HudLayout::kTrackReach - 0.01f)
                        << where << ": the " << r.what << " hides path " << i << " near (" << p.x
                        << ", " << p.y << ")";
                }
            }
            ASSERT_GE(DistanceToRect(wp.back(), r), HudLayout::kHoleReach - 0.01f)
                << where << ": the " << r.what << " hides the hole of path " << i;
        }
    }
    for (const Rect& r : rects) {
        EXPECT_GE(DistanceToRect(level.launcherPosition, r), HudLayout::kLauncherReach - 0.01f)
            << where << ": the " << r.what << " hides the launcher";
        // The field is centred on the origin, so one comparison with the absolute value covers
        // both the left and the right edge.
        EXPECT_LE(std::fabs(r.centre.x) + r.half.x, PlayField::kHalfWidth)
            << where << " " << r.what;
        EXPECT_LE(std::fabs(r.centre.y) + r.half.y, PlayField::kHalfHeight)
            << where << " " << r.what;
    }
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            // Two rectangles are clear of each other when they are apart on at least one axis;
            // touching edges count as apart. Pieces of the same block are compared too.
            bool apart = std::fabs(rects[a].centre.x - rects[b].centre.x) >=
                             rects[a].half.x + rects[b].half.x ||
                         std::fabs(rects[a].centre.y - rects[b].centre.y) >=
                             rects[a].half.y + rects[b].half.y;
            EXPECT_TRUE(apart) << where << ": the " << rects[a].what << " overlaps the "
                               << rects[b].what;
        }
    }
}

LevelDefinition OnePath(std::vector<Vec3> nodes, Vec3 cannon = {0, -2.3f}) {
    // Only the path and the launcher are set; everything else keeps its default, so a case needing
    // more changes the result afterwards.
    LevelDefinition a;
    a.paths = {std::move(nodes)};
    a.launcherPosition = cannon;
    return a;
}

}  // namespace

TEST(HudLayout, EveryShippedLevelHasRoomForTheWholeHudClearOfItsTrack) {
    const auto blocks = LevelHudBlocks::Blocks();
    const std::filesystem::path dir = std::filesystem::path(CHAINSHOT_CONTENT_DIR) / "levels";
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        LevelLoadResult loaded = LevelLoader::LoadFile(entry.path());
        // The error list may be empty, so the file's path stands in for the first error then.
        ASSERT_TRUE(loaded) << (loaded.errors.empty() ? entry.path().string() : loaded.errors[0]);
        HudLayout::Result result = HudLayout::Place(*loaded.definition, blocks);
        ASSERT_TRUE(result) << entry.path() << ": no room for the " << result.noRoomFor;
        ExpectNothingHidden(*loaded.definition, Covered(blocks, result), entry.path().filename());
        ++levels;
    }
    // Without a lower bound, an empty content folder would pass with nothing checked.
    EXPECT_GE(levels, 12);
}

TEST(HudLayout, AnOpenFieldKeepsEveryBlockWholeAtItsUsualPlace) {
    const auto blocks = LevelHudBlocks::Blocks();
    HudLayout::Result result = HudLayout::Place(OnePath({{-3, 0.5f}, {0, 1}, {3, 0.5f}}), blocks);
    ASSERT_TRUE(result);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const HudLayout::Placement& p = result.blocks[b];
        // Arrangement 0 at scale 1 is the block's usual form, here in one piece, so its centre can
        // be compared with the block's home directly.
        EXPECT_EQ(p.arrangement, 0u) << blocks[b].name;
        EXPECT_EQ(p.scale, 1.f) << blocks[b].name;
        ASSERT_EQ(p.pieces.size(), 1u);
        EXPECT_NEAR(p.pieces[0].centre.x, blocks[b].home.x, 0.03f) << blocks[b].name;
        EXPECT_NEAR(p.pieces[0].centre.y, blocks[b].home.y, 0.03f) << blocks[b].name;
    }
}

// Paths that take the corners push the blocks along the edges, turn or split the booster row,
// or shrink blocks; whatever it takes, nothing hides the track.
TEST(HudLayout, BlocksMakeWayForTrackInTheirCorners) {
    struct Case {
        const char* what;
        LevelDefinition level;
    };
    Case cases[] = {
        {"track along the top edge", OnePath({{-5.4f, 2.8f}, {0, 2.85f}, {5.4f, 2.8f}, {5.2f, 0}})},
        {"track along the bottom edge",
         OnePath({{-5.4f, -2.8f}, {0, -2.85f}, {5.4f, -2.8f}, {4, 0}}, {0, 0})},
        {"track in the bottom right corner", OnePath({{1.5f, -2.8f}, {5.5f, -2.8f}}, {0, 0})},
        {"track along both bottom corners",
         [] {
             LevelDefinition a = OnePath({{1.5f, -2.8f}, {5.5f, -2.8f}}, {0, 0});
             a.paths.push_back({{-5.5f, -2.8f}, {-1.5f, -2.8f}});
             // The check above loops up to numPaths, not the length of the list, so the second
             // path has to be counted to be walked.
             a.numPaths = 2;
             return a;
         }()},
        {"a frame round the whole screen",
         OnePath({{-5.3f, 2.8f}, {5.3f, 2.8f}, {5.3f, -2.8f}, {-5.3f, -2.8f}, {-5.3f, 1.5f}},
                 {0, 0})},
        {"an up-firing launcher on the bottom line",
         [] {
             LevelDefinition a = OnePath({{-5.4f, 1.5f}, {0, 1.2f}, {5.4f, 1.5f}}, {0, -2.5f});
             a.shooterType = AimMode::Up;
             return a;
         }()},
    };
    const auto blocks = LevelHudBlocks::Blocks();
    for (const Case& c : cases) {
        HudLayout::Result result = HudLayout::Place(c.level, blocks);
        ASSERT_TRUE(result) << c.what << ": no room for the " << result.noRoomFor;
        ExpectNothingHidden(c.level, Covered(blocks, result), c.what);
    }
}

TEST(HudLayout, AFieldFullOfTrackNamesTheFirstBlockWithoutRoom) {
    // A serpentine every 0.7 units from top to bottom leaves no band wide enough anywhere.
    std::vector<Vec3> nodes;
    // Rows run from 3.0 down to -2.6, nine in all. The side flips each time, so the first row ends
    // at x 5.4 and the next starts there, joining them into one line.
    for (float y = 3.0f, side = -5.4f; y > -3.05f; y -= 0.7f, side = -side) {
        nodes.push_back({side, y});
        nodes.push_back({-side, y});
    }
    HudLayout::Result result =
        HudLayout::Place(OnePath(nodes, {5.0f, -2.9f}), LevelHudBlocks::Blocks());
    EXPECT_FALSE(result);
    EXPECT_EQ(result.noRoomFor, "pause button");
    // A failed placement gives no partial result, only the name of the block.
    EXPECT_TRUE(result.blocks.empty());
}

namespace {
// The plain search: the usual place, then every point of the grid row by row, upright before
// turned; a spot replaces the best only when it costs less.
std::optional<HudLayout::Spot> WalkEverySpot(const FieldOccupancy& room,
                                             const HudLayout::Piece& piece, float scale,
                                             Vec3 home) {
    std::optional<HudLayout::Spot> best;
    for (bool turned : {false, true}) {
        if (turned && !piece.mayTurn) continue;
        Vec3 size = piece.size * scale;
        if (turned) std::swap(size.x, size.y);
        const Vec3 half = size * 0.5f;
        // Farthest the centre may lie from the middle with the margin kept. A negative value means
        // the piece is too big for the field, and the clamp below would get its bounds in the
        // wrong order.
        const float w = PlayField::kHalfWidth - HudLayout::kEdgeMargin - half.x;
        const float h = PlayField::kHalfHeight - HudLayout::kEdgeMargin - half.y;
        if (w < 0 || h < 0) continue;
        auto consider = [&](Vec3 at) {
            float cost = HudLayout::SpotCost(at, half, home, turned);
            // Equal cost does not replace the best, so on a tie the spot considered first wins.
            // The order of the walk is therefore part of the expected answer.
            if (best && cost >= best->cost) return;
            if (!room.IsClear(at, half, HudLayout::kEdgeMargin)) return;
            best = HudLayout::Spot{{at, turned}, half, cost};
        };
        // The usual place may lie off the field and is pulled inside first; being considered
        // before the grid, it wins ties against grid points.
        consider({std::clamp(home.x, -w, w), std::clamp(home.y, -h, h)});
        const int nx = static_cast<int>(std::floor(2 * w / HudLayout::kStep));
        const int ny = static_cast<int>(std::floor(2 * h / HudLayout::kStep));
        for (int iy = 0; iy <= ny; ++iy) {
            // Each coordinate is computed from its index instead of adding steps up, so rounding
            // does not build up along a row. The results are compared exactly later.
            for (int ix = 0; ix <= nx; ++ix) {
                consider({-w + static_cast<float>(ix) * HudLayout::kStep,
                          -h + static_cast<float>(iy) * HudLayout::kStep});
            }
        }
    }
    return best;
}
}  // namespace

// The search looks at few of the grid's points; it must still land exactly where a walk over
// all of them lands, ties included, on open fields, crowded ones and ones with no room.
TEST(HudLayout, TheCheapestSpotIsWhereAWalkOverEverySpotLands) {
    // A fixed seed makes the forty fields the same on every run.
    Random rng(17);
    int placed = 0, none = 0;
    for (int round = 0; round < 40; ++round) {
        FieldOccupancy room;
        std::vector<Vec3> line;
        const int nodes = 2 + round % 9;
        for (int i = 0; i < nodes; ++i)
            line.push_back({rng.Range(-5.6f, 5.6f), rng.Range(-3.2f, 3.2f)});
        room.TakeAlong(line, rng.Range(0.1f, 0.5f));
        room.TakeDisc({rng.Range(-5.f, 5.f), rng.Range(-3.f, 3.f)}, rng.Range(0.2f, 1.5f));
        // Every fifth field is crowded with track, up to leaving no room at all.
        for (int extra = 0; round % 5 == 4 && extra < round / 3; ++extra) {
            room.TakeAlong({{rng.Range(-6.f, 6.f), rng.Range(-3.5f, 3.5f)},
                            {rng.Range(-6.f, 6.f), rng.Range(-3.5f, 3.5f)}},
                           0.7f);
        }
        // Only even rounds allow turning, so both forms of the search are covered.
        HudLayout::Piece piece{{rng.Range(0.3f, 4.f), rng.Range(0.3f, 1.2f)}, {}, round % 2 == 0};
        const float scale = HudLayout::kScales[round % 3];
        // Usual places in the corners (as the HUD's are), inside the field, and beyond it.
        const Vec3 home =
            round % 4 == 0 ? Vec3{rng.Range(-8.f, 8.f), rng.Range(-5.f, 5.f)}
                           : Vec3{(round % 2 ? 1.f : -1.f) * 5.2f, (round % 3 ? 1.f : -1.f) * 2.9f};
        std::optional<HudLayout::Spot> fast = HudLayout::CheapestSpot(room, piece, scale, home);
        std::optional<HudLayout::Spot> walked = WalkEverySpot(room, piece, scale, home);
        // Both must agree on whether there is room before either spot is read.
        ASSERT_EQ(fast.has_value(), walked.has_value()) << "round " << round;
        if (!walked) {
            ++none;
            continue;
        }
        ++placed;
        // Exact comparison on purpose: a near match could be a different spot of equal cost.
        EXPECT_EQ(fast->piece.centre, walked->piece.centre) << "round " << round;
        EXPECT_EQ(fast->piece.turned, walked->piece.turned) << "round " << round;
        EXPECT_EQ(fast->cost, walked->cost) << "round " << round;
    }
    // Guards the test itself, as agreement would mean little if nearly every round ended the same
    // way.
    EXPECT_GT(placed, 10);
    EXPECT_GT(none, 0) << "some pieces should find no room";
}

TEST(HudLayout, ALoadedLevelCarriesTheLayoutItsCheckFound) {
    LevelLoadResult loaded = LevelLoader::LoadFile(std::filesystem::path(CHAINSHOT_CONTENT_DIR) /
                                                   "levels" / "Level_1.json");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded.definition->hudLayout.has_value()) << "the level screen would search again";
    const HudLayout::Result& kept = *loaded.definition->hudLayout;
    // The same search run again on the loaded definition, to compare with the kept layout.
    HudLayout::Result searched = LevelHudBlocks::Layout(*loaded.definition);
    ASSERT_TRUE(searched);
    // Sizes are asserted before the loops index both lists in step.
    ASSERT_EQ(kept.blocks.size(), searched.blocks.size());
    for (size_t b = 0; b < kept.blocks.size(); ++b) {
        EXPECT_EQ(kept.blocks[b].arrangement, searched.blocks[b].arrangement);
        EXPECT_EQ(kept.blocks[b].scale, searched.blocks[b].scale);
        ASSERT_EQ(kept.blocks[b].pieces.size(), searched.blocks[b].pieces.size());
        for (size_t p = 0; p < kept.blocks[b].pieces.size(); ++p) {
            EXPECT_EQ(kept.blocks[b].pieces[p].centre, searched.blocks[b].pieces[p].centre);
            EXPECT_EQ(kept.blocks[b].pieces[p].turned, searched.blocks[b].pieces[p].turned);
        }
    }
}
