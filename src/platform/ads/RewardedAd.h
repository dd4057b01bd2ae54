#pragma once
#include <functional>
#include <string>

struct AdReward {
    std::string type;
    double amount = 0;
};

// How a video the player asked for left the screen.
enum class VideoEnd {
    Watched,      // played to its end (the reward was earned), then closed
    ClosedEarly,  // closed before the end: no reward
    FailedToShow,
};

// One rewarded video: loaded once, shown at most once. Its events arrive through the SDK's
// Poll; a reward is earned only when the video has played to its end.
class RewardedAd {
public:
    struct Listener {
        std::function<void(const AdReward&)> onUserEarnedReward;
        std::function<void()> onAdClosed;
        std::function<void(const std::string& reason)> onAdFailedToShow;
    };

    virtual ~RewardedAd() = default;
    virtual void SetListener(Listener listener) = 0;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // Asking to show a video that is not loaded reports a failure to show.
    virtual void Show() = 0;
};
