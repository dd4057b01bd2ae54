/*
 * Moves a save from the 23-level numbering to the present one. Apply stops if the store carries
 * the marker; otherwise it works out the new unlocked and current levels, moves the per-level
 * records and rewrites the level keys that exist. The marker is set even without old progress, so
 * a new save is not converted later.
 */
#include "shell/prefs/LevelNumbersUpgrade.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/store/PrefsStore.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

namespace {

// The store's note that its level numbers are today's.
constexpr const char* kMarker = "level_numbers";
constexpr const char* kTodaysNumbers = "boss_every_tenth";

// Old levels 1 to 16 were ordinary and 17 to 23 were boss levels; 1 to 9 keep their numbers.
constexpr int kOldOrdinaryLast = 16;
constexpr int kOldLast = 23;
constexpr int kKeptAsTheyWere = 9;

using KeyOf = std::string (*)(int);
constexpr std::array<KeyOf, 5> kLevelKeys = {PrefKeys::NumStarLevel, PrefKeys::BestScoreLevel,
                                             PrefKeys::RelaxedStarLevel, PrefKeys::NumAttemptLevel,
                                             PrefKeys::ShowTipLevel};

bool HasOldProgress(const PrefsStore& store) {
    if (store.Get(PrefKeys::UNLOCKED_LEVEL) || store.Get(PrefKeys::CURRENT_LEVEL)) return true;
    for (KeyOf keyOf : kLevelKeys) {
        for (int level = 1; level <= kOldLast; ++level) {
            if (store.Get(keyOf(level))) return true;
        }
    }
    return false;
}

void MoveLevelRecords(PrefsStore& store) {
    for (KeyOf keyOf : kLevelKeys) {
        // Read every old value before writing any: old 17 moves to 10 while old 16 moves to 17.
        std::map<int, int> values;
        for (int level = kKeptAsTheyWere + 1; level <= kOldLast; ++level) {
            if (std::optional<int> v = Preferences::ReadWhole(keyOf(level))) values[level] = *v;
            // Without this, new 10 would keep old 10's value whenever old 17 has none.
            store.Delete(keyOf(level));
        }
        for (const auto& [level, value] : values) {
            Preferences::SetInt(keyOf(LevelNumbersUpgrade::NewNumber(level)), value);
        }
    }
}

}  // namespace

int LevelNumbersUpgrade::NewNumber(int oldNumber) {
    if (oldNumber <= kKeptAsTheyWere || oldNumber > kOldLast) return oldNumber;
    // Makes room for the boss at 10: old 10 becomes 11 and old 16 becomes 17.
    if (oldNumber <= kOldOrdinaryLast) return oldNumber + 1;
    // Old 17 becomes (17 - 16) * 10 = 10, and old 23 becomes 70.
    return (oldNumber - kOldOrdinaryLast) * 10;
}

int LevelNumbersUpgrade::NewUnlocked(int oldUnlocked) {
    if (oldUnlocked <= kKeptAsTheyWere) return oldUnlocked;
    // Every ordinary level below the old mark was won, so the one after it opens: the first
    // new level once all of them were.
    const int lastOrdinary = std::min(oldUnlocked, kOldOrdinaryLast + 1);
    // Old 12 gives 13, old 16 gives 17, and old 17 to 23 all give 18.
    return lastOrdinary + 1;
}

void LevelNumbersUpgrade::Apply() {
    PrefsStore& store = Preferences::Store();
    if (store.GetMeta(kMarker) == kTodaysNumbers) return;
    if (HasOldProgress(store)) {
        const int unlocked = NewUnlocked(Preferences::GetInt(PrefKeys::UNLOCKED_LEVEL, 1));
        const int current = NewNumber(Preferences::GetInt(PrefKeys::CURRENT_LEVEL, 1));
        MoveLevelRecords(store);
        if (Preferences::HasKey(PrefKeys::UNLOCKED_LEVEL)) {
            Preferences::SetInt(PrefKeys::UNLOCKED_LEVEL, unlocked);
        }
        if (Preferences::HasKey(PrefKeys::CURRENT_LEVEL)) {
            // A boss number can land beyond the open levels: current 23 becomes 70 while unlocked
            // 23 becomes 18, so current is held to 18.
            Preferences::SetInt(PrefKeys::CURRENT_LEVEL, std::min(current, unlocked));
        }
    }
    store.SetMeta(kMarker, kTodaysNumbers);
    store.Save();
}
