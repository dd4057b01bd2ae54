#include "shell/prefs/WinRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/LevelController.h"
#include "shell/prefs/Settings.h"

namespace {
// A whole number of rubies, 0 or more; anything else falls back with a line in the log, as a
// typo in the settings must not hand out (or take away) a fortune.
int RubiesSetting(const char* key, int fallback) {
    double value = Settings::Number(key, fallback);
    if (value >= 0 && value <= 1000 && value == std::floor(value)) return static_cast<int>(value);
    Log::Error(std::string("Settings: '") + key + "' should be a whole number of rubies from 0 " +
               "to 1000, found " + std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}
}  // namespace

int WinRecord::FirstWinRubies() {
    return RubiesSetting(ShellSettings::kFirstWinRubies, kDefaultFirstWinRubies);
}

int WinRecord::NewStarRubies() {
    return RubiesSetting(ShellSettings::kNewStarRubies, kDefaultNewStarRubies);
}

WinRecord WinRecord::Record(int level, int stars, int score, bool relaxed) {
    WinRecord win;
    win.firstWin = !LevelController::HasWon(level);
    const int starsBefore = LevelController::GetNumStar(level, 0);
    win.newStars = std::max(0, stars - starsBefore);
    win.newBest = win.firstWin || score > LevelController::GetBestScore(level);

    if (win.firstWin || win.newStars > 0) {
        LevelController::SetRelaxedStars(level, relaxed);
    } else if (stars == starsBefore && !relaxed) {
        LevelController::SetRelaxedStars(level, false);
    }

    LevelController::SetNumStar(level, stars);
    LevelController::SetBestScore(level, score);
    if (level == LevelController::GetUnlockLevel()) LevelController::SetUnlockLevel(level + 1);
    win.bestScore = LevelController::GetBestScore(level);

    win.rubies = (win.firstWin ? FirstWinRubies() : 0) + win.newStars * NewStarRubies();
    if (win.rubies > 0) CurrencyController::CreditBalance(win.rubies);
    return win;
}
