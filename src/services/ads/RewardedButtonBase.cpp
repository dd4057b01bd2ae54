#include "services/ads/RewardedButtonBase.h"

#include "services/ads/AdmobController.h"
#include "shell/sound/UiSound.h"

void RewardedButtonBase::Start() {
    AdmobController* ads = AdmobController::instance;
    if (!ads || !ads->rewardedAd) return;
    heardVideo_ = ads->rewardedAd;
    subscription_ = ads->rewardedAd->OnUserEarnedReward.Subscribe(
        [this](const AdReward&) { OnUserEarnedReward(); });
}

void RewardedButtonBase::OnDestroy() {
    // The video heard from may still be current; it must not call a button that is gone.
    if (auto video = heardVideo_.lock()) video->OnUserEarnedReward.Unsubscribe(subscription_);
    heardVideo_.reset();
}

bool RewardedButtonBase::OnClick(std::function<void(VideoEnd)> onEnded) {
    bool started = AdmobController::instance &&
                   AdmobController::instance->ShowRewardedVideo(std::move(onEnded));
    UiSound::Click();
    return started;
}
