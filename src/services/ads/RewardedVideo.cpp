#include "services/ads/RewardedVideo.h"

std::shared_ptr<RewardedVideo> RewardedVideo::Create(std::unique_ptr<RewardedAd> ad) {
    std::shared_ptr<RewardedVideo> video(new RewardedVideo(std::move(ad)));
    std::weak_ptr<RewardedVideo> weak = video;
    // Each event holds the object alive while its listeners run: a closed listener replaces
    // the controller's video, which would otherwise free it under its own notification.
    video->ad_->SetListener({
        .onUserEarnedReward =
            [weak](const AdReward& reward) {
                if (auto self = weak.lock()) self->OnUserEarnedReward.Invoke(reward);
            },
        .onAdClosed =
            [weak] {
                if (auto self = weak.lock()) self->OnAdClosed.Invoke();
            },
        .onAdFailedToShow =
            [weak](const std::string& reason) {
                if (auto self = weak.lock()) self->OnAdFailedToShow.Invoke(reason);
            },
    });
    return video;
}
