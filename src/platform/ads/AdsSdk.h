#pragma once
#include <functional>
#include <memory>
#include <string>

class BannerView;
class RewardedAd;

// Banner size in design pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    bool operator==(const AdSize&) const = default;
};

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, Center };

// The advertising network as the game sees it. Networks answer on their own time: every
// event (reward earned, closed, failed to show, initialised) is queued and handed over in
// Poll, which the game calls once per frame on the main thread, so handlers never run on
// another thread or inside the call that caused them.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // `onComplete` is delivered by a later Poll.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;

    // Advances the network by `seconds` of game time and delivers the events that are due.
    virtual void Poll(double seconds) = 0;
};
