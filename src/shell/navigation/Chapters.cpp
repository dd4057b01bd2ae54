#include "shell/navigation/Chapters.h"

#include <algorithm>
#include <array>

namespace Chapters {
namespace {
using T = Music::Track;
// Calm to fierce: the colours darken and warm and the music quickens as the campaign goes on.
constexpr std::array<Chapter, kLooks> kChapters{{
    {"Lagoon Shallows", 0, T::Level1},
    {"Sapphire Deep", 1, T::Level3},
    {"Mossy Hollow", 2, T::Level4},
    {"Twilight Marsh", 3, T::Level5},
    {"Amber Dunes", 4, T::Level2},
    {"Ember Forge", 5, T::Level6},
    {"Starlit Summit", 6, T::Level7},
}};
}  // namespace

int Of(int level) {
    return std::max(level - 1, 0) / kLevelsPerChapter + 1;
}

const Chapter& Get(int chapter) {
    return kChapters[static_cast<size_t>(std::max(chapter - 1, 0) % kLooks)];
}

int FirstLevel(int chapter) {
    return (std::max(chapter, 1) - 1) * kLevelsPerChapter + 1;
}

int Count(int levels) {
    return levels <= 0 ? 0 : Of(levels);
}

bool IsBossLevel(int level) {
    return level > 0 && level % kLevelsPerChapter == 0;
}

std::string Label(int chapter) {
    return "Chapter " + std::to_string(chapter);
}
}  // namespace Chapters
