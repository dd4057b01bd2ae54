#include "chain/level/LevelHudBlocks.h"

#include "chain/level/LevelDefinition.h"
#include "chain/level/PlayField.h"

namespace LevelHudBlocks {

namespace {
// Usual places hug the screen's corners: score top left, pause top right with the rubies
// beside it, the fallen-ball count beside the score, the boosters bottom right.
constexpr float kRight = PlayField::kHalfWidth - HudLayout::kEdgeMargin;
constexpr float kTop = PlayField::kHalfHeight - HudLayout::kEdgeMargin;
constexpr float kSideBySide = 0.14f;

HudLayout::Block Whole(const char* name, Vec3 size, Vec3 home) {
    return {name, home, {{HudLayout::Piece{size}}}};
}
}  // namespace

Vec3 BoosterPlateSize(int buttons) {
    return {kBoosterSpacing * static_cast<float>(buttons) + 0.06f, kBoosterPlateHeight};
}

std::vector<HudLayout::Block> Blocks(const GadgetSection& gadgets) {
    std::vector<HudLayout::Block> blocks(kCount);
    const Vec3 pause{kRight - kPauseSize.x * 0.5f, kTop - kPauseSize.y * 0.5f};
    blocks[kPause] = Whole("pause button", kPauseSize, pause);
    blocks[kScore] =
        Whole("score", kScoreSize, {-kRight + kScoreSize.x * 0.5f, kTop - kScoreSize.y * 0.5f});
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
    // The clock at the top in the middle, where the eye goes between shots; the meter in the
    // corner across from the boosters.
    if (gadgets.clock) {
        blocks.push_back(Whole(kClockName, kClockSize, {0, kTop - kClockSize.y * 0.5f}));
    }
    if (gadgets.ultimate) {
        blocks.push_back(Whole(kUltimateName, kUltimateSize,
                               {-kRight + kUltimateSize.x * 0.5f, -kTop + kUltimateSize.y * 0.5f}));
    }
    return blocks;
}

size_t IndexOf(const std::vector<HudLayout::Block>& blocks, std::string_view name) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].name == name) return i;
    }
    return blocks.size();
}

HudLayout::Result Layout(const LevelDefinition& level) {
    return HudLayout::Place(level, Blocks(level.gadgets));
}

std::string MissingRoom(const HudLayout::Result& layout) {
    if (layout) return "";
    return "room for the HUD's " + layout.noRoomFor +
           " clear of every path, hole and the launcher, got none at any size";
}

}  // namespace LevelHudBlocks
