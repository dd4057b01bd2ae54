#pragma once
#include <string>

#include "shell/sound/Music.h"

// The campaign read as chapters of ten levels, the tenth of each a boss level. Each chapter
// has its own title, background picture and music track, shared by the map and by the
// chapter's levels.
struct Chapter {
    const char* title = "";
    // The background picture "bg_<background>".
    int background = 0;
    Music::Track music = Music::Track::Level1;
};

namespace Chapters {
inline constexpr int kLevelsPerChapter = 10;
// Chapters with a look of their own; later ones take the looks again in turn.
inline constexpr int kLooks = 7;

// The chapter of a level, from 1 (levels 1 to 10).
int Of(int level);
const Chapter& Get(int chapter);
inline const Chapter& ForLevel(int level) {
    return Get(Of(level));
}
int FirstLevel(int chapter);
// How many chapters hold `levels` levels; a short last chapter counts.
int Count(int levels);
// The last level of every chapter is its boss level.
bool IsBossLevel(int level);
// "Chapter 3"
std::string Label(int chapter);
}  // namespace Chapters
