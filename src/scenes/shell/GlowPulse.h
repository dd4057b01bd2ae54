#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameTime.h"

// A soft pulsing halo with circling sparks: marks the newest level on the map.
class GlowPulse : public Component {
public:
    float radius = 0.62f;
    Color color{255, 196, 70};
    int layer = 0;

    void Update() override { time_ += GameTime::kDeltaTime; }
    void Draw(DrawList& out) const override;

private:
    float time_ = 0;
};
