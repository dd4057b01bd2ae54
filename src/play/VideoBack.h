#pragma once
#include <functional>

#include "play/PausingDialog.h"

// The continue offer after the fifth fallen ball: push the chains back by watching a rewarded
// video or paying rubies, give up (the level ends as lost at once), or replay.
class VideoBack : public PausingDialog {
public:
    static constexpr int kContinueRubies = 6;
    static constexpr int kShopRubiesTab = 1;
    static constexpr float kToastSeconds = 1.5f;
    static constexpr const char* kNotEnoughRubies = "Not enough rubies, please buy more.";
    // Tells the reward handler that the video pays for a continue instead of rubies.
    static constexpr int kVideoForContinue = 3;

    // The offer being shown, if any.
    static VideoBack* instance;

    // Starts the rewarded video; false when none is ready. Filled by the scene, because the
    // advertising layer sits above the level's code.
    std::function<bool()> startRewardedVideo;
    // The chains' long push-back that a paid continue buys; filled by the scene as well.
    std::function<void()> pushChainsBack;

    void Awake() override;
    void OnDestroy() override;

    void WatchVideo();
    void RubiesClick();
    void DongOver();
    void MenuClick() {}

private:
    void OpenRubyShop();
};
