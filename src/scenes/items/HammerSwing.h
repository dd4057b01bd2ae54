#pragma once
#include "platform/Component.h"
#include "platform/TextureId.h"

// The hammer that strikes one ball: raised over its target, it swings down and then fades.
// The blow itself is the impact object made when it lands.
class HammerSwing : public Component {
public:
    static constexpr float SIZE = 1.1f;
    static constexpr float RAISED_ANGLE = 70.0f;

    float swingTime = 0.4f;
    float lifetime = 2.0f;

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    double bornAt_ = 0;
    TextureId picture_;
};
