#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/RewardedAd.h"

// The built-in advertising network: nothing is sent anywhere. Banners and videos "load"
// after a set time, are filled always, never or by chance, and videos can be made to fail
// to show, so every path of the game's ad handling can be seen. Time is game time from
// Poll and chances come from the network's own seeded generator, so runs repeat exactly
// without disturbing the game's random sequence. An overlay draws what VisibleBanners and
// PlayingVideo report and calls CloseVideo for the player's close button.
class SimulatedAdNetwork : public AdsSdk, public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    struct Config {
        double fill = 1;  // chance that a load finds an ad: 1 always, 0 never
        double loadSeconds = 1.5;
        double failToShow = 0;  // chance that showing a loaded video fails
        double videoSeconds = 5;
        uint64_t seed = 1;
    };
    struct BannerOnScreen {
        std::string unitId;
        AdSize size;
        AdPosition position;
    };
    struct VideoOnScreen {
        std::string unitId;
        double elapsed = 0;
        double duration = 0;
        bool rewardEarned = false;
        double SecondsLeft() const { return elapsed < duration ? duration - elapsed : 0; }
    };

    // Handles keep only a weak link to the network, so they may outlive it.
    static std::shared_ptr<SimulatedAdNetwork> Create(Config config);

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void Poll(double seconds) override;

    std::vector<BannerOnScreen> VisibleBanners() const;
    std::optional<VideoOnScreen> PlayingVideo() const;
    // The player closes the video screen; before the end no reward is earned.
    void CloseVideo();

    const Config& config() const { return config_; }

private:
    friend class SimulatedBanner;
    friend class SimulatedRewardedAd;

    enum class LoadState { Idle, Loading, Loaded, NoFill };
    struct Banner {
        int id;
        std::string unitId;
        AdSize size;
        AdPosition position;
        LoadState load = LoadState::Idle;
        bool shown = true;
    };
    struct Video {
        int id;
        std::string unitId;
        LoadState load = LoadState::Idle;
        bool used = false;
        bool released = false;  // its handle is gone; kept only while on screen
        RewardedAd::Listener listener;
    };
    struct Playing {
        int videoId;
        double elapsed = 0;
        bool earned = false;
    };
    struct Due {
        double at;
        std::function<void()> run;
    };

    explicit SimulatedAdNetwork(Config config);

    // Called by the handles.
    void LoadBanner(int id);
    void SetBannerShown(int id, bool shown);
    void DestroyBanner(int id);
    void SetListener(int id, RewardedAd::Listener listener);
    void LoadVideo(int id);
    bool IsVideoLoaded(int id) const;
    void ShowVideo(int id);
    void ReleaseVideo(int id);

    Banner* FindBanner(int id);
    Video* FindVideo(int id);
    const Video* FindVideo(int id) const;
    bool Chance(double probability);
    LoadState DrawFill(const std::string& unitId);
    void After(double seconds, std::function<void()> run);
    // Hands an event to the next delivery; the listener is looked up then, so a handle
    // destroyed meanwhile hears nothing.
    void Deliver(int videoId, std::function<void(const RewardedAd::Listener&)> event);

    Config config_;
    Random random_;
    double now_ = 0;
    int nextId_ = 1;
    std::vector<Banner> banners_;
    std::vector<Video> videos_;
    std::optional<Playing> playing_;
    std::vector<Due> timers_;
    std::deque<std::function<void()>> events_;
};
