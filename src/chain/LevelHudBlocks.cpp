/*
 * Describes the HUD blocks to the layout code by name, usual centre and the ways they may be cut
 * into pieces, then asks whether a level leaves room for them. Blocks derives the places from the
 * play field's edges and the block sizes; MissingRoom passes them to HudLayout::Place and turns a
 * failure into message text.
 */
#include "chain/LevelHudBlocks.h"

#include "chain/PlayField.h"

namespace LevelHudBlocks {

namespace {
// Usual places hug the screen's corners: score top left, pause top right with the rubies
// beside it, the fallen-ball count beside the score, the boosters bottom right.
constexpr float kRight = PlayField::kHalfWidth - HudLayout::kEdgeMargin;
constexpr float kTop = PlayField::kHalfHeight - HudLayout::kEdgeMargin;
constexpr float kSideBySide = 0.14f;

// One arrangement holding one piece, so such a block has no split form.
HudLayout::Block Whole(const char* name, Vec3 size, Vec3 home) {
    return {name, home, {{HudLayout::Piece{size}}}};
}
}  // namespace

// The 0.06 is added once per plate, so two plates sharing the same buttons are together 0.06 wider
// than one.
Vec3 BoosterPlateSize(int buttons) {
    return {kBoosterSpacing * static_cast<float>(buttons) + 0.06f, kBoosterPlateHeight};
}

std::vector<HudLayout::Block> Blocks() {
    std::vector<HudLayout::Block> blocks(kCount);
    const Vec3 pause{kRight - kPauseSize.x * 0.5f, kTop - kPauseSize.y * 0.5f};
    blocks[kPause] = Whole("pause button", kPauseSize, pause);
    blocks[kScore] =
        Whole("score", kScoreSize, {-kRight + kScoreSize.x * 0.5f, kTop - kScoreSize.y * 0.5f});
    // Homes are centres, so neighbours stand half of both widths plus the gap apart.
    blocks[kRubies] = Whole("ruby counter", kRubiesSize,
                            {pause.x - (kPauseSize.x + kRubiesSize.x) * 0.5f - kSideBySide,
                             kTop - kRubiesSize.y * 0.5f});
    blocks[kFallen] = Whole(
        "fallen-ball count", kFallenSize,
        {-kRight + kScoreSize.x + kSideBySide + kFallenSize.x * 0.5f, kTop - kFallenSize.y * 0.5f});

    const float rowWidth = BoosterPlateSize(kBoosterButtons).x;
    HudLayout::Block& row = blocks[kBoosters];
    row.name = "booster row";
    row.home = {kRight - rowWidth * 0.5f, -kTop + kBoosterPlateHeight * 0.5f};
    for (const std::vector<int>& split : kBoosterSplits) {
        std::vector<HudLayout::Piece> pieces;
        int first = 0;
        // Offsets are measured from the row's centre. In a row of 4 split 2 + 2, the pieces get 0
        // + 0.5 - 1.5 = -1 and 2 + 0.5 - 1.5 = 1 spacings.
        for (int buttons : split) {
            // Where this piece's buttons sit within the whole row.
            float middle = (static_cast<float>(first) + static_cast<float>(buttons - 1) * 0.5f -
                            static_cast<float>(kBoosterButtons - 1) * 0.5f) *
                           kBoosterSpacing;
            pieces.push_back({BoosterPlateSize(buttons), {middle, 0}, true});
            first += buttons;
        }
        row.arrangements.push_back(std::move(pieces));
    }
    return blocks;
}

// Empty means everything fits; otherwise the text is worded to follow "expected ".
std::string MissingRoom(const Attacks& level) {
    HudLayout::Result placed = HudLayout::Place(level, Blocks());
    if (placed) return "";
    return "room for the HUD's " + placed.noRoomFor +
           " clear of every path, hole and the launcher, got none at any size";
}

}  // namespace LevelHudBlocks
