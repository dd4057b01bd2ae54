#pragma once
#include <functional>

#include "services/RewardedButtonBase.h"

// The level scene's ruby-video button, also used by the continue offer. Its reward pays 6
// rubies on top of the controller's 10, or, when the continue offer started the video, buys
// the continue instead: the offer closes, the chains are freed and pushed back.
class RewardedButton : public RewardedButtonBase {
public:
    static constexpr int kBonusRubies = 6;
    // The "videoclick" value that marks a video started by the continue offer.
    static constexpr int kContinueOfferClick = 3;

    static RewardedButton* instance;

    // Filled by the level scene: closing the continue offer and pushing the chains back.
    static inline std::function<void()> closeContinueOffer;
    static inline std::function<void()> backwardAds;

    void Awake() override { instance = this; }
    void OnDestroy() override;

protected:
    void OnUserEarnedReward() override;
};
