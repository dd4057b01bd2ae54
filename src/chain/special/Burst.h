#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/TextureId.h"

// A short drawn effect: a flash, a widening ring and sparks flying out, fading as it goes.
// It removes its object when it has played, so an effect without a set lifetime still ends.
class Burst : public Component {
public:
    struct Style {
        Color color{255, 255, 255};
        Color flash{255, 255, 255};
        // How far the ring and the sparks travel, in world units.
        float reach = 0.6f;
        int sparks = 10;
        float sparkSize = 0.16f;
        float duration = 0.6f;
        // Sparks cycle through the ball colours instead of `color`.
        bool rainbow = false;
        // Drawn at the centre, shrinking and fading (the crack of broken ice, for one).
        TextureId picture;
        float pictureSize = 0.6f;
    };

    Burst() = default;
    explicit Burst(const Style& s) : style(s) {}

    Style style;

    float Age() const { return age_; }
    void Update() override;
    void Draw(DrawList& out) const override;

private:
    float age_ = 0;
};
