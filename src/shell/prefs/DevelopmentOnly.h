#pragma once
#include "platform/Component.h"

// Development switchboard: put on a scene object to set rubies, unlock levels or wipe the
// preferences when the scene starts. Production scenes carry none.
class DevelopmentOnly : public Component {
public:
    bool setRuby = false;
    int ruby = 0;
    bool setUnlockLevel = false;
    int unlockLevel = 1;
    bool clearAllPrefs = false;

    void Start() override { Apply(); }
    // In this order, so that clearing wins over the other two.
    void Apply() const;
};
