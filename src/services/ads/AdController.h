#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/BannerView.h"
#include "services/ads/RewardedVideo.h"

// Owns the advertising objects: the large centre banner that accompanies dialogs and the
// current rewarded video, which pays 10 rubies (or what the remote configuration says) and
// is replaced by a fresh one after every close or failure to show. Lives on the persistent
// services object.
class AdController : public Component {
public:
    static constexpr AdSize kBannerBigSize{320, 100};
    static constexpr int kRewardRubies = 10;
    static constexpr const char* kNotReadyLine = "Reward based video ad is not ready yet";

    // The run's controller: it lives on the services object, which every scene carries.
    static AdController* In(const Scene& scene) { return scene.FindComponent<AdController>(); }

    std::unique_ptr<BannerView> bigBanner;
    std::shared_ptr<RewardedVideo> rewardedAd;
    std::string rewardedUnitId;
    std::string bigBannerUnitId;

    // Before the first frame: use this network instead of the simulated one the settings
    // describe.
    void UseSdk(std::shared_ptr<AdsSdk> sdk) { sdk_ = std::move(sdk); }
    AdsSdk* Sdk() const { return sdk_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // True when the video was asked to show; the network may still fail to show it.
    // `onEnded` hears how it ended once it has left the screen, so whatever the video buys
    // happens in front of the player, never behind the video.
    bool ShowRewardedVideo(std::function<void(VideoEnd)> onEnded = {});
    void ShowBigBanner();
    void HideBigBanner();
    void DestroyBigBanner();

private:
    void CreateAndLoadRewardedAd();
    void OnVideoEnded(VideoEnd end);

    std::shared_ptr<AdsSdk> sdk_;
    // Set while a video this controller started holds the chains still.
    bool holdsPause_ = false;
    // Whether the dialogs' banner hooks are this controller's to empty when it goes.
    bool ownsHooks_ = false;
    // The video on screen: whether it has paid, and who wants to know how it ended.
    bool rewardEarned_ = false;
    std::function<void(VideoEnd)> onVideoEnded_;
};
