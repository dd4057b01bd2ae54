/*
 * Turns a finished level into stored progress and a ruby payment. Record compares the result with
 * the old records, then overwrites them, and finally credits the reward.
 */
#include "shell/prefs/WinRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"

namespace {
// A whole number of rubies, 0 or more; anything else falls back with a line in the log, as a
// typo in the settings must not hand out (or take away) a fortune.
int RubiesSetting(const char* key, int fallback) {
    double value = Settings::Number(key, fallback);
    // The upper bound also keeps the cast within int range. A value such as 2.5 fails the floor
    // test and falls back.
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
    // These three results must be worked out before the setters below run, or the win would be
    // compared with itself and pay nothing.
    win.firstWin = !Progress::HasWon(level);
    const int starsBefore = Progress::GetNumStar(level, 0);
    win.newStars = std::max(0, stars - starsBefore);
    win.newBest = win.firstWin || score > Progress::GetBestScore(level);

    // A replay with fewer stars than the best matches neither branch, so the mark stays as it was.
    if (win.firstWin || win.newStars > 0) {
        Progress::SetRelaxedStars(level, relaxed);
    } else if (stars == starsBefore && !relaxed) {
        Progress::SetRelaxedStars(level, false);
    }

    Progress::SetNumStar(level, stars);
    Progress::SetBestScore(level, score);
    // Only a win of the newest unlocked level moves the limit; replaying an earlier one leaves it
    // alone.
    if (level == Progress::GetUnlockLevel()) Progress::SetUnlockLevel(level + 1);
    win.bestScore = Progress::GetBestScore(level);

    // With the default amounts, a first win with 3 stars and none before pays 5 + 3 * 2 = 11, and
    // a later rise from 1 star to 3 pays 4.
    win.rubies = (win.firstWin ? FirstWinRubies() : 0) + win.newStars * NewStarRubies();
    if (win.rubies > 0) Rubies::CreditBalance(win.rubies);
    return win;
}
