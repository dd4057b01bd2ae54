/*
 * Reads and writes level progress in the preference store: current and unlocked level, and
 * per-level stars, best score and relaxed mark. Stars and best score only rise, while the two
 * level setters overwrite.
 */
#include "shell/prefs/LevelController.h"

#include <algorithm>

#include "shell/prefs/CPlayerPrefs.h"
#include "shell/prefs/PrefKeys.h"

int LevelController::GetCurrentLevel() {
    return CPlayerPrefs::GetInt(PrefKeys::CURRENT_LEVEL, 1);
}

void LevelController::SetCurrentLevel(int level) {
    CPlayerPrefs::SetInt(PrefKeys::CURRENT_LEVEL, level);
}

int LevelController::GetUnlockLevel() {
    return CPlayerPrefs::GetInt(PrefKeys::UNLOCKED_LEVEL, 1);
}

void LevelController::SetUnlockLevel(int level) {
    CPlayerPrefs::SetInt(PrefKeys::UNLOCKED_LEVEL, level);
}

int LevelController::GetNumStar(int level, int defaultStar) {
    return CPlayerPrefs::GetInt(PrefKeys::NumStarLevel(level), defaultStar);
}

void LevelController::SetNumStar(int level, int value) {
    // Keeps the better result: 3 stored and 2 earned writes 3 again. Even 0 stars are written, and
    // HasWon relies on the key this leaves.
    CPlayerPrefs::SetInt(PrefKeys::NumStarLevel(level), std::max(GetNumStar(level, 0), value));
}

bool LevelController::HasRelaxedStars(int level) {
    return CPlayerPrefs::GetBool(PrefKeys::RelaxedStarLevel(level), false);
}

void LevelController::SetRelaxedStars(int level, bool relaxed) {
    // Most levels are never played relaxed: they keep no key at all.
    if (!relaxed && !CPlayerPrefs::HasKey(PrefKeys::RelaxedStarLevel(level))) return;
    // Once the key exists, false is stored too and clears an earlier mark.
    CPlayerPrefs::SetBool(PrefKeys::RelaxedStarLevel(level), relaxed);
}

bool LevelController::HasWon(int level) {
    return CPlayerPrefs::HasKey(PrefKeys::NumStarLevel(level));
}

int LevelController::GetBestScore(int level) {
    return CPlayerPrefs::GetInt(PrefKeys::BestScoreLevel(level), 0);
}

void LevelController::SetBestScore(int level, int score) {
    // A score of 0 is not stored, as it does not beat the default.
    if (score > GetBestScore(level)) CPlayerPrefs::SetInt(PrefKeys::BestScoreLevel(level), score);
}
