#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "chain/level/GadgetSection.h"
#include "chain/level/HudLayout.h"

// The blocks of the level screen's HUD, their sizes and usual places, in the order they are
// given room. The scene lays its HUD out from these, and the level loader refuses a level
// that leaves no room for them, so the two can never disagree.
namespace LevelHudBlocks {
enum Index : size_t { kPause, kScore, kRubies, kFallen, kBoosters, kCount };

inline constexpr Vec3 kPauseSize{0.6f, 0.6f};
inline constexpr Vec3 kScoreSize{2.2f, 0.68f};
inline constexpr Vec3 kRubiesSize{1.36f, 0.5f};
inline constexpr Vec3 kFallenSize{1.62f, 0.44f};
// Only levels with these gadgets have their blocks, after the others.
inline constexpr Vec3 kClockSize{1.8f, 0.46f};
inline constexpr Vec3 kUltimateSize{0.9f, 0.9f};
inline constexpr const char* kClockName = "level clock";
inline constexpr const char* kUltimateName = "ultimate meter";

// The booster row: buttons side by side on one plate, or split into shorter rows.
inline constexpr int kBoosterButtons = 5;
inline constexpr float kBoosterSpacing = 0.74f;
inline constexpr float kBoosterButtonSize = 0.64f;
inline constexpr float kBoosterPlateHeight = 0.8f;
// How many buttons each piece holds, for each arrangement, whole first.
inline const std::vector<std::vector<int>> kBoosterSplits = {{5}, {3, 2}, {2, 2, 1}};
// The plate of a piece of `buttons` buttons, lying along the row.
Vec3 BoosterPlateSize(int buttons);

std::vector<HudLayout::Block> Blocks(const GadgetSection& gadgets = {});
// The row of the named block in `blocks`, or `blocks.size()` when it has none.
size_t IndexOf(const std::vector<HudLayout::Block>& blocks, std::string_view name);
// Where the HUD's blocks go on the level's screen.
HudLayout::Result Layout(const LevelDefinition& level);
// What a level must offer and `layout` says it does not, for the loader's message; empty when
// the HUD fits.
std::string MissingRoom(const HudLayout::Result& layout);
}  // namespace LevelHudBlocks
