/*
 * Resets the stored grade to 1, then climbs the thresholds for the current level, saving each
 * step.
 */
#include "boss/launcher/CannonGrade.h"

#include "shell/core/RunState.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Progress.h"

void CannonGrade::Awake() {
    Preferences::SetInt(PrefKeys::LEVEL_CANON, 1);
    RunState::Of(engine()).cannonGrade = Preferences::GetInt(PrefKeys::LEVEL_CANON, 1);
    if (level <= 0) level = Progress::GetCurrentLevel();
    while (Climb()) {
    }
}

void CannonGrade::Update() {
    Climb();
}

bool CannonGrade::Climb() {
    int& grade = RunState::Of(engine()).cannonGrade;
    const int n = static_cast<int>(thresholds_.size());
    // Grade g is tested against entry g - 1. With thresholds 5, 10, 20 and level 12, it climbs to
    // 3 and stops there.
    if (grade < 1 || grade >= n || thresholds_[grade - 1] >= level) return false;
    ++grade;
    Preferences::SetInt(PrefKeys::LEVEL_CANON, grade);
    return true;
}
