#pragma once
#include <vector>

#include "platform/Component.h"
#include "play/level/HoleApproach.h"

// Warns the player when a chain's leading ball nears its hole: the hole pulses red while the
// ball is near, and the warning sounds once per approach.
class HoleWarning : public Component {
public:
    static constexpr float kPulsesPerSecond = 2.0f;

    // Warnings sounded so far this level, for reports and tests.
    int warnings = 0;

    void Update() override;
    void Draw(DrawList& out) const override;

private:
    std::vector<HoleApproach> paths_;
};
