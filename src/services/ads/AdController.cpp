#include "services/ads/AdController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/PrefsStore.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/LevelRubyVideoButton.h"
#include "shell/core/RunState.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/RemoteConfig.h"
#include "shell/prefs/Rubies.h"
#include "shell/prefs/Settings.h"

namespace {

// A chance from the settings: 1 always, 0 never, a ratio in between.
double ChanceSetting(const char* key, double fallback) {
    double value = Settings::Number(key, fallback);
    if (value >= 0 && value <= 1) return value;
    Log::Error(std::string("Settings: '") + key + "' should be a chance from 0 (never) to 1 " +
               "(always), found " + std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}

double SecondsSetting(const char* key, double fallback) {
    double value = Settings::Number(key, fallback);
    if (value >= 0) return value;
    Log::Error(std::string("Settings: '") + key + "' should be 0 seconds or more, found " +
               std::to_string(value) + "; using " + std::to_string(fallback));
    return fallback;
}

SimulatedAdNetwork::Config SimulatedConfigFromSettings() {
    SimulatedAdNetwork::Config defaults;
    return {
        .fill = ChanceSetting("ad_sim_fill", defaults.fill),
        .loadSeconds = SecondsSetting("ad_sim_load_seconds", defaults.loadSeconds),
        .failToShow = ChanceSetting("ad_sim_fail_to_show", defaults.failToShow),
        .videoSeconds = SecondsSetting("ad_sim_video_seconds", defaults.videoSeconds),
        .seed = static_cast<uint64_t>(std::max(0.0, Settings::Number("ad_sim_seed", 1))),
    };
}

}  // namespace

void AdController::Awake() {
    // Dialogs sit below the services; they reach the banner through these. A second copy of
    // the services object, which removes itself at once, leaves them to the first.
    ServiceHooks& hooks = RunState::Of(engine()).hooks;
    if (hooks.showBigBanner) return;
    ownsHooks_ = true;
    hooks.showBigBanner = [this] { ShowBigBanner(); };
    hooks.hideBigBanner = [this] { HideBigBanner(); };
}

void AdController::OnDestroy() {
    if (!ownsHooks_) return;
    ServiceHooks& hooks = RunState::Of(engine()).hooks;
    hooks.showBigBanner = nullptr;
    hooks.hideBigBanner = nullptr;
}

void AdController::Start() {
    if (!sdk_) sdk_ = SimulatedAdNetwork::Create(SimulatedConfigFromSettings());
    if (auto simulated = std::dynamic_pointer_cast<SimulatedAdNetwork>(sdk_)) {
        object().AddComponent<AdOverlay>(simulated);
    }
    sdk_->Initialize({});

    bigBannerUnitId = Settings::String("ad_banner_unit_id");
    bigBanner = sdk_->CreateBanner(bigBannerUnitId, kBannerBigSize, AdPosition::Center);
    bigBanner->LoadAd();
    bigBanner->Hide();

    rewardedUnitId = Settings::String("ad_rewarded_unit_id");
    CreateAndLoadRewardedAd();
}

void AdController::Update() {
    if (sdk_) sdk_->Poll(Engine::kDeltaTime);
}

void AdController::CreateAndLoadRewardedAd() {
    rewardedAd = RewardedVideo::Create(sdk_->CreateRewardedAd(rewardedUnitId));
    rewardedAd->OnUserEarnedReward.Subscribe([this](const AdReward&) {
        rewardEarned_ = true;
        Rubies::CreditBalance(RemoteConfig::Config(scene()).RubiesPerVideo(kRewardRubies));
    });
    rewardedAd->OnAdClosed.Subscribe(
        [this] { OnVideoEnded(rewardEarned_ ? VideoEnd::Watched : VideoEnd::ClosedEarly); });
    rewardedAd->OnAdFailedToShow.Subscribe(
        [this](const std::string&) { OnVideoEnded(VideoEnd::FailedToShow); });
    // A failed load is not retried; the next request follows the next close or failure.
    rewardedAd->LoadAd();
}

void AdController::OnVideoEnded(VideoEnd end) {
    if (holdsPause_) {
        holdsPause_ = false;
        RunState::Of(engine()).fieldPaused = false;
    }
    // The continue offer's mark belongs to the video it was set for. A reward that was heard
    // has already cleared it; left standing, it would turn a later ruby video of another
    // level into a push-back.
    PrefsStore& store = Preferences::Store();
    if (store.GetInteger(PrefKeys::VIDEO_CLICK).value_or(0) ==
        LevelRubyVideoButton::kContinueOfferClick) {
        store.SetInteger(PrefKeys::VIDEO_CLICK, 0);
    }
    std::function<void(VideoEnd)> ended = std::move(onVideoEnded_);
    onVideoEnded_ = nullptr;
    rewardEarned_ = false;
    CreateAndLoadRewardedAd();
    if (ended) ended(end);
}

bool AdController::ShowRewardedVideo(std::function<void(VideoEnd)> onEnded) {
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        Log::Info(kNotReadyLine);
        return false;
    }
    // The video covers the field; chains must not roll on unseen behind it. A dialog that
    // already holds them keeps its own hold.
    if (!RunState::Of(engine()).fieldPaused) {
        RunState::Of(engine()).fieldPaused = true;
        holdsPause_ = true;
    }
    rewardEarned_ = false;
    onVideoEnded_ = std::move(onEnded);
    rewardedAd->Show();
    return true;
}

void AdController::ShowBigBanner() {
    if (bigBanner) bigBanner->Show();
}

void AdController::HideBigBanner() {
    if (bigBanner) bigBanner->Hide();
}

void AdController::DestroyBigBanner() {
    if (!bigBanner) return;
    bigBanner->Hide();
    bigBanner->Destroy();
    bigBanner.reset();
}
