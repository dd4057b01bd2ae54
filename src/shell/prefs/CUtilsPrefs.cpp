// The preference-backed helpers of CUtils: action periods and the remove-ads flag.
#include <cmath>

#include "shell/core/CUtils.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

// Writes the same key as ActionTimes::Start, so a period started here is also seen there.
void CUtils::SetActionTime(const std::string& action) {
    Preferences::SetDouble(PrefKeys::ActionTime(action), GetCurrentTime());
}

double CUtils::GetActionTime(const std::string& action) {
    return Preferences::GetDouble(PrefKeys::ActionTime(action), 0);
}

double CUtils::GetActionDeltaTime(const std::string& action) {
    double start = GetActionTime(action);
    // A missing key reads as 0, so an action without a start reports 0 rather than the whole clock
    // value.
    return start == 0 ? 0 : GetCurrentTime() - start;
}

bool CUtils::IsActionAvailable(const std::string& action, double time, bool availableFirstTime) {
    if (Preferences::HasKey(PrefKeys::ActionTime(action))) {
        double elapsed = std::trunc(GetCurrentTime() - GetActionTime(action));
        return elapsed >= time;
    }
    if (availableFirstTime) return true;
    // The first query begins the period itself: with a time of 30 it returns false now and true
    // from 30 seconds on.
    SetActionTime(action);
    return false;
}

bool CUtils::IsAdsRemoved() {
    return Preferences::HasKey(PrefKeys::REMOVE_ADS) &&
           Preferences::GetInt(PrefKeys::REMOVE_ADS) == 1;
}

void CUtils::SetRemoveAds(bool value) {
    Preferences::SetBool(PrefKeys::REMOVE_ADS, value);
}
