/*
 * Reads and writes small per-player values in the preference store, under keys built from a
 * booster id or a level. Nothing is cached here, so each getter reflects the last stored value.
 */
#include "shell/prefs/TavlonUtils.h"

#include "shell/core/WallClock.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

namespace Tavlon {

namespace {
constexpr int kDefaultBoosterNumber = 2;
}  // namespace

int Utils::GetBoosterNumber(int id) {
    return Preferences::GetInt(PrefKeys::BoosterCountBadge(id), kDefaultBoosterNumber);
}

void Utils::SetBoosterNumber(int id, int number) {
    Preferences::SetInt(PrefKeys::BoosterCountBadge(id), number);
}

void Utils::ChangeBoosterNumber(int id, int value) {
    // Stored before the event is raised, so a listener that asks for the count gets the new one.
    // An id never stored counts from 2, so a first change of -1 stores 1.
    SetBoosterNumber(id, GetBoosterNumber(id) + value);
    onBoosterNumberChanged.Invoke(id);
}

void Utils::SetAskRateTime() {
    Preferences::SetDouble(PrefKeys::ASK_RATE_TIME, WallClock::Now());
}

double Utils::GetAskRateTime() {
    return Preferences::GetDouble(PrefKeys::ASK_RATE_TIME);
}

void Utils::IncreaseNumAttempts(int level) {
    Preferences::SetInt(PrefKeys::NumAttemptLevel(level), GetNumAttempts(level) + 1);
}

int Utils::GetNumAttempts(int level) {
    return Preferences::GetInt(PrefKeys::NumAttemptLevel(level), 0);
}

void Utils::ShowTip(int level) {
    Preferences::SetBool(PrefKeys::ShowTipLevel(level), true);
}

bool Utils::IsTipShown(int level) {
    return Preferences::GetBool(PrefKeys::ShowTipLevel(level), false);
}

}  // namespace Tavlon
