#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "shell/core/Multicast.h"
#include "shell/ui/UiLayers.h"

// The live count on a booster button: a small badge with the stock of one booster, redrawn
// whenever that stock changes.
class BoosterCountBadge : public Component {
public:
    int boosterID = 0;
    float badgeRadius = 0.17f;
    int layer = UiLayers::kHud;

    void Start() override;
    void OnDestroy() override;
    void Draw(DrawList& out) const override;

    void OnBoosterNumberChanged(int changedID);
    void UpdateUI();
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool empty_ = false;
    Multicast<int>::Handle subscription_ = 0;
};
