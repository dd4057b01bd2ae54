#pragma once
#include <memory>
#include <string>

#include "platform/ads/RewardedAd.h"
#include "shell/core/Multicast.h"

// The game's rewarded-video object: one network video and the game's listeners on it. The
// advertising controller replaces it after every use, so a listener hears only the video it
// subscribed to.
class RewardedVideo {
public:
    // Takes over the network's video and routes its events to the notifications below.
    static std::shared_ptr<RewardedVideo> Create(std::unique_ptr<RewardedAd> ad);

    Multicast<const AdReward&> OnUserEarnedReward;
    Multicast<> OnAdClosed;
    Multicast<const std::string&> OnAdFailedToShow;

    void LoadAd() { ad_->LoadAd(); }
    bool IsLoaded() const { return ad_->IsLoaded(); }
    void Show() { ad_->Show(); }

private:
    explicit RewardedVideo(std::unique_ptr<RewardedAd> ad) : ad_(std::move(ad)) {}
    std::unique_ptr<RewardedAd> ad_;
};
