/*
 * Sets the background picture once, at start, from the current level.
 */
#include "shell/ui/BackgroundChanger.h"

#include "shell/prefs/Progress.h"
#include "shell/ui/UiImage.h"

size_t BackgroundChanger::ChooseIndex(const std::vector<int>& levelIndexes, int level) {
    size_t chosen = 0;
    for (size_t i = 0; i < levelIndexes.size(); ++i) {
        // With indexes 1, 21, 41, level 25 gives 1; a level below the first entry, or an empty
        // list, gives 0.
        if (levelIndexes[i] <= level) chosen = i;
    }
    return chosen;
}

void BackgroundChanger::Start() {
    size_t i = ChooseIndex(levelIndexes, Progress::GetCurrentLevel());
    if (image && i < sprites.size()) image->texture = sprites[i];
}
