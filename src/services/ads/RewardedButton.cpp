#include "services/ads/RewardedButton.h"

#include "platform/store/PrefsStore.h"
#include "shell/prefs/CPlayerPrefs.h"
#include "shell/prefs/CurrencyController.h"
#include "shell/prefs/PrefKeys.h"

RewardedButton* RewardedButton::instance = nullptr;

void RewardedButton::OnDestroy() {
    RewardedButtonBase::OnDestroy();
    if (instance == this) instance = nullptr;
}

void RewardedButton::OnUserEarnedReward() {
    // The mark stays until the video ends; the controller clears it then.
    if (CPlayerPrefs::Store().GetInteger(PrefKeys::VIDEO_CLICK).value_or(0) ==
        kContinueOfferClick) {
        return;
    }
    CurrencyController::CreditBalance(kBonusRubies);
}
