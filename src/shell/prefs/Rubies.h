#pragma once
#include "shell/core/Multicast.h"
#include "shell/prefs/PrefKeys.h"

// The ruby balance. Every change is flushed to disk at once; credits and successful debits
// tell the labels through onBalanceChanged.
class Rubies {
public:
    static constexpr const char* CURRENCY = PrefKeys::CURRENCY;
    static constexpr int DEFAULT_CURRENCY = 10;

    // With the balance in the preference store, which is one per process, so is its news.
    static inline Multicast<> onBalanceChanged;

    static int GetBalance();
    // Stores and flushes; raises nothing.
    static void SetBalance(int value);
    static void CreditBalance(int value);
    // False, changing nothing, when the balance is below `value` (or `value` is negative).
    static bool DebitBalance(int value);
};
