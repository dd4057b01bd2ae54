/*
 * Settles an earned reward by the stored video mark, where a missing mark reads as 0 and pays
 * rubies.
 */
#include "services/RewardedButton.h"

#include "chain/GameState.h"
#include "platform/store/PrefsStore.h"
#include "shell/CPlayerPrefs.h"
#include "shell/CurrencyController.h"
#include "shell/PrefKeys.h"

RewardedButton* RewardedButton::instance = nullptr;

void RewardedButton::OnDestroy() {
    RewardedButtonBase::OnDestroy();
    // A newer button may have taken the pointer in Awake; it must survive this one's end.
    if (instance == this) instance = nullptr;
}

void RewardedButton::OnUserEarnedReward() {
    PrefsStore& store = CPlayerPrefs::Store();
    if (store.GetInteger(PrefKeys::VIDEO_CLICK).value_or(0) != kContinueOfferClick) {
        CurrencyController::CreditBalance(kBonusRubies);
        return;
    }
    if (closeContinueOffer) closeContinueOffer();
    GameState::pauseGame = false;
    if (backwardAds) backwardAds();
    // Left set, the mark would turn the next ruby video into a continue.
    store.SetInteger(PrefKeys::VIDEO_CLICK, 0);
}
