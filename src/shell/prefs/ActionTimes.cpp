/*
 * Measures waiting periods by storing a wall-clock start per action and subtracting it from the
 * current time on each query.
 */
#include "shell/prefs/ActionTimes.h"

#include <cmath>

#include "shell/core/WallClock.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

void ActionTimes::Start(const std::string& action) {
    Preferences::SetDouble(PrefKeys::ActionTime(action), WallClock::Now());
}

double ActionTimes::StartedAt(const std::string& action) {
    return Preferences::GetDouble(PrefKeys::ActionTime(action), 0);
}

double ActionTimes::Elapsed(const std::string& action) {
    double start = StartedAt(action);
    return start == 0 ? 0 : WallClock::Now() - start;
}

bool ActionTimes::IsAvailable(const std::string& action, double time, bool availableFirstTime) {
    if (Preferences::HasKey(PrefKeys::ActionTime(action))) {
        // Fractions are dropped before comparing, so a time of 1.5 is met at 2 seconds, not at
        // 1.7, which truncates to 1.
        double elapsed = std::trunc(WallClock::Now() - StartedAt(action));
        return elapsed >= time;
    }
    if (availableFirstTime) return true;
    Start(action);
    return false;
}
