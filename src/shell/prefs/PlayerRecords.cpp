/*
 * Keeps booster counts, the rating-prompt time and per-level attempts and tips as entries in the
 * preference store, with defaults for missing ones. Only ChangeBoosterNumber notifies listeners.
 */
#include "shell/prefs/PlayerRecords.h"

#include "shell/core/WallClock.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

namespace {
// A booster with no stored count has 2, and the first change works from that: using one stores 1.
constexpr int kDefaultBoosterNumber = 2;
}  // namespace

int PlayerRecords::GetBoosterNumber(int id) {
    return Preferences::GetInt(PrefKeys::BoosterCountBadge(id), kDefaultBoosterNumber);
}

void PlayerRecords::SetBoosterNumber(int id, int number) {
    Preferences::SetInt(PrefKeys::BoosterCountBadge(id), number);
}

void PlayerRecords::ChangeBoosterNumber(int id, int value) {
    SetBoosterNumber(id, GetBoosterNumber(id) + value);
    // Listeners get only the id, so the new count must be stored before they ask for it.
    onBoosterNumberChanged.Invoke(id);
}

void PlayerRecords::SetAskRateTime() {
    Preferences::SetDouble(PrefKeys::ASK_RATE_TIME, WallClock::Now());
}

double PlayerRecords::GetAskRateTime() {
    return Preferences::GetDouble(PrefKeys::ASK_RATE_TIME);
}

void PlayerRecords::IncreaseNumAttempts(int level) {
    Preferences::SetInt(PrefKeys::NumAttemptLevel(level), GetNumAttempts(level) + 1);
}

int PlayerRecords::GetNumAttempts(int level) {
    return Preferences::GetInt(PrefKeys::NumAttemptLevel(level), 0);
}

void PlayerRecords::ShowTip(int level) {
    Preferences::SetBool(PrefKeys::ShowTipLevel(level), true);
}

bool PlayerRecords::IsTipShown(int level) {
    return Preferences::GetBool(PrefKeys::ShowTipLevel(level), false);
}
