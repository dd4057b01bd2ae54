#include "shell/prefs/Rubies.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Log.h"
#include "shell/prefs/Preferences.h"

int Rubies::GetBalance() {
    return Preferences::GetInt(CURRENCY, DEFAULT_CURRENCY);
}

void Rubies::SetBalance(int value) {
    // Committed at once; the checkpoint that makes it outlast a power loss waits for the next
    // scene change, pause or exit, since it would stall the frame the balance changed in.
    Preferences::SetInt(CURRENCY, value);
}

void Rubies::CreditBalance(int value) {
    // Widened so that a huge credit saturates instead of wrapping to a negative balance.
    int64_t sum = static_cast<int64_t>(GetBalance()) + value;
    SetBalance(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
    onBalanceChanged.Invoke();
}

bool Rubies::DebitBalance(int value) {
    if (value < 0) {
        Log::Error("CurrencyController: refusing to debit a negative amount " +
                   std::to_string(value));
        return false;
    }
    int balance = GetBalance();
    if (balance < value) return false;
    SetBalance(balance - value);
    onBalanceChanged.Invoke();
    return true;
}
