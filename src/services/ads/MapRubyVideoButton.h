#pragma once
#include "services/ads/RubyVideoButton.h"

// The map's ruby-video button. The controller's 10 rubies are the whole reward; crediting 0
// here only raises the balance notification, so the labels refresh.
class MapRubyVideoButton : public RubyVideoButton {
public:
    static MapRubyVideoButton* instance;

    void Awake() override { instance = this; }
    void OnDestroy() override;

protected:
    void OnUserEarnedReward() override;
};
