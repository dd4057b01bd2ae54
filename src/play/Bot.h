#pragma once
#include "platform/Component.h"

// Plays a level through the launcher's input only, as a player would.
class Bot : public Component {
public:
    void Update() override;
};
