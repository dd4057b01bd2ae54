#pragma once
#include "shell/core/Multicast.h"

// Shared player values: booster stock, rating-prompt time and per-level records. They live in
// the preference store, which is one per process, so the stock's notification is too.
class PlayerRecords {
public:
    static inline Multicast<int> onBoosterNumberChanged;

    static int GetBoosterNumber(int id);
    // Stores; raises nothing.
    static void SetBoosterNumber(int id, int number);
    // Adds `value` (which may be negative) and raises onBoosterNumberChanged(id).
    static void ChangeBoosterNumber(int id, int value);

    // When the player last declined the rating prompt, in wall-clock seconds; 0 if never.
    static void SetAskRateTime();
    static double GetAskRateTime();

    static void IncreaseNumAttempts(int level);
    static int GetNumAttempts(int level);
    static void ShowTip(int level);
    static bool IsTipShown(int level);
};
