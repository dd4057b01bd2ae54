#pragma once
#include "platform/Scene.h"
#include "services/ads/RubyVideoButton.h"

// The level scene's ruby-video button, also used by the continue offer. Its reward pays 6
// rubies on top of the controller's 10, except for a video the continue offer started: that
// one buys the continue instead, which the offer gives once the video has closed.
class LevelRubyVideoButton : public RubyVideoButton {
public:
    static constexpr int kBonusRubies = 6;
    // The "videoclick" value that marks a video started by the continue offer.
    static constexpr int kContinueOfferClick = 3;

    // The scene's button, or null in a scene without one.
    static LevelRubyVideoButton* In(const Scene& scene) {
        return scene.FindComponent<LevelRubyVideoButton>();
    }

protected:
    void OnUserEarnedReward() override;
};
