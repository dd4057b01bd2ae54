#pragma once
#include <functional>

#include "platform/ads/RewardedAd.h"
#include "play/dialogs/FieldPausingDialog.h"
#include "play/items/ShopMessages.h"

// The continue offer after the fifth fallen ball: push the chains back by watching a rewarded
// video or paying rubies, give up (the level ends as lost at once), or replay. A video watched
// to its end always buys the continue, once the video has closed; until then the offer stays
// and holds the field.
class ContinueOfferDialog : public FieldPausingDialog {
public:
    static constexpr int kContinueRubies = 6;
    static constexpr int kShopRubiesTab = 1;
    static constexpr float kToastSeconds = ShopMessages::kSeconds;
    static constexpr const char* kNotEnoughRubies = ShopMessages::kNotEnoughRubies;
    static constexpr const char* kNoVideo = ShopMessages::kNoVideo;
    // Tells the reward handler that the video pays for a continue instead of rubies.
    static constexpr int kVideoForContinue = 3;

    // Starts the rewarded video and reports how it ended once it has left the screen; false
    // when none is ready. Filled by the scene, because the advertising layer sits above the
    // level's code.
    std::function<bool(std::function<void(VideoEnd)> onEnded)> startRewardedVideo;
    // The chains' long push-back that a paid continue buys; filled by the scene as well.
    std::function<void()> pushChainsBack;

    void WatchVideo();
    void PayWithRubies();
    void GiveUp();
    void MenuClick() {}

private:
    void OnVideoEnded(VideoEnd end);
    // Frees the field and pushes the chains back: what a video or rubies buy.
    void Continue();
    void OpenRubyShop();
};
