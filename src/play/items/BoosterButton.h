#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class BoosterCountBadge;

// One booster button of the level's footer. A press spends one booster on its effect when the
// field allows it; an empty stock opens the shop on its booster tab instead.
class BoosterButton : public Component {
public:
    enum Id {
        RainOfBombs = 0,
        BombBall = 1,
        MultiColorBalls = 2,
        ColorBall = 3,
        PushBack = 4,
        Spare = 5
    };

    // Selects the effect.
    int boosterID = 0;
    // The count shown on the button; its own id selects the stock that is tested and spent.
    Ref<BoosterCountBadge> boosterNumber;

    void OnClick();

    // Whether the booster's effect can run now; nothing is spent when it cannot.
    bool CanUse(int boosterID) const;
    void Apply(int boosterID);

private:
    void OpenShop();
};
