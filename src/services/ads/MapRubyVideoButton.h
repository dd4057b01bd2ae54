#pragma once
#include "platform/Scene.h"
#include "services/ads/RubyVideoButton.h"

// The map's ruby-video button. The controller's 10 rubies are the whole reward; crediting 0
// here only raises the balance notification, so the labels refresh.
class MapRubyVideoButton : public RubyVideoButton {
public:
    // The scene's button, or null in a scene without one.
    static MapRubyVideoButton* In(const Scene& scene) {
        return scene.FindComponent<MapRubyVideoButton>();
    }

protected:
    void OnUserEarnedReward() override;
};
