#pragma once
#include "platform/Component.h"

// The home screen's own behaviour: the back key with no dialog showing asks whether to quit
// (with another game's promotion when the cross-promotion has one).
class HomeBackKey : public Component {
public:
    void Awake() override;
    void Update() override;
};
