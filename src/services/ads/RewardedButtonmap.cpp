/*
 * Credits zero rubies on an earned reward and lets go of its shared pointer when destroyed.
 */
#include "services/ads/RewardedButtonmap.h"

#include "shell/prefs/CurrencyController.h"

RewardedButtonmap* RewardedButtonmap::instance = nullptr;

void RewardedButtonmap::OnDestroy() {
    RewardedButtonBase::OnDestroy();
    // The pointer stays if it names another button.
    if (instance == this) instance = nullptr;
}

void RewardedButtonmap::OnUserEarnedReward() {
    CurrencyController::CreditBalance(0);
}
