#include "services/ads/LevelRubyVideoButton.h"

#include "platform/store/PrefsStore.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Rubies.h"

void LevelRubyVideoButton::OnUserEarnedReward() {
    // The mark stays until the video ends; the controller clears it then.
    if (Preferences::Store().GetInteger(PrefKeys::VIDEO_CLICK).value_or(0) == kContinueOfferClick) {
        return;
    }
    Rubies::CreditBalance(kBonusRubies);
}
