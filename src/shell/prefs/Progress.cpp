/*
 * Keeps progress as separate preference keys with no cached copy, so reads go to the store every
 * time. Missing or unreadable level numbers read as 1, and a missing best score as 0.
 */
#include "shell/prefs/Progress.h"

#include <algorithm>

#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

int Progress::GetCurrentLevel() {
    return Preferences::GetInt(PrefKeys::CURRENT_LEVEL, 1);
}

void Progress::SetCurrentLevel(int level) {
    Preferences::SetInt(PrefKeys::CURRENT_LEVEL, level);
}

int Progress::GetUnlockLevel() {
    return Preferences::GetInt(PrefKeys::UNLOCKED_LEVEL, 1);
}

void Progress::SetUnlockLevel(int level) {
    Preferences::SetInt(PrefKeys::UNLOCKED_LEVEL, level);
}

int Progress::GetNumStar(int level, int defaultStar) {
    return Preferences::GetInt(PrefKeys::NumStarLevel(level), defaultStar);
}

void Progress::SetNumStar(int level, int value) {
    // Writes even when nothing is raised: with 2 stored, a 1 writes 2 again. HasWon looks only for
    // this key, so a win with 0 stars has to create it.
    Preferences::SetInt(PrefKeys::NumStarLevel(level), std::max(GetNumStar(level, 0), value));
}

bool Progress::HasRelaxedStars(int level) {
    return Preferences::GetBool(PrefKeys::RelaxedStarLevel(level), false);
}

void Progress::SetRelaxedStars(int level, bool relaxed) {
    // Most levels are never played relaxed: they keep no key at all.
    if (!relaxed && !Preferences::HasKey(PrefKeys::RelaxedStarLevel(level))) return;
    Preferences::SetBool(PrefKeys::RelaxedStarLevel(level), relaxed);
}

bool Progress::HasWon(int level) {
    return Preferences::HasKey(PrefKeys::NumStarLevel(level));
}

int Progress::GetBestScore(int level) {
    return Preferences::GetInt(PrefKeys::BestScoreLevel(level), 0);
}

void Progress::SetBestScore(int level, int score) {
    // A score of 0 on a level without one stores nothing, since 0 is not above the default.
    if (score > GetBestScore(level)) Preferences::SetInt(PrefKeys::BestScoreLevel(level), score);
}
