#include "services/ads/RubyVideoButton.h"

#include "services/ads/AdController.h"
#include "shell/sound/UiSound.h"

void RubyVideoButton::Start() {
    AdController* ads = AdController::In(scene());
    if (!ads || !ads->rewardedAd) return;
    heardVideo_ = ads->rewardedAd;
    subscription_ = ads->rewardedAd->OnUserEarnedReward.Subscribe(
        [this](const AdReward&) { OnUserEarnedReward(); });
}

void RubyVideoButton::OnDestroy() {
    // The video heard from may still be current; it must not call a button that is gone.
    if (auto video = heardVideo_.lock()) video->OnUserEarnedReward.Unsubscribe(subscription_);
    heardVideo_.reset();
}

bool RubyVideoButton::OnClick(std::function<void(VideoEnd)> onEnded) {
    AdController* ads = AdController::In(scene());
    bool started = ads && ads->ShowRewardedVideo(std::move(onEnded));
    UiSound::Click(engine());
    return started;
}
