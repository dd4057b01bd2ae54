#pragma once
#include <functional>

#include "platform/Component.h"

// The home screen's own behaviour: the back key with no dialog showing asks whether to quit
// (with another game's promotion when the cross-promotion has one).
class HomeBackKey : public Component {
public:
    static HomeBackKey* instance;
    // Installed by the cross-promotion controller; without it there is never a promotion.
    static inline std::function<bool()> hasQuitPromotion;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
