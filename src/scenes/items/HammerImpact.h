#pragma once
#include "platform/Component.h"

// Where the hammer lands: it smashes the one ball under it (by its tag, through the ball's
// contact rules) and shows a shock ring.
class HammerImpact : public Component {
public:
    // Small enough to reach only the ball it lands on.
    static constexpr float RADIUS = 0.2f;

    float lifetime = 0.5f;

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    double bornAt_ = 0;
};
