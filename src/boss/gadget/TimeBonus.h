#pragma once
#include "platform/Component.h"

class ContactRules;

// An hourglass bubble on a timed level's field: a shot that hits it is used up and adds 1 to 4
// seconds to the level's clock.
class TimeBonus : public Component {
public:
    static constexpr const char* kTag = "BallTime";
    static constexpr float kRadius = 0.32f;
    static constexpr int kMinSeconds = 1, kMaxSeconds = 4;
    static constexpr float kLabelTime = 2.0f;

    // The shot's side of the hit, through the level's contact rules.
    static void InstallContactRule(ContactRules& rules);

    void Update() override;
    void Draw(DrawList& out) const override;

private:
    float age_ = 0;
};
