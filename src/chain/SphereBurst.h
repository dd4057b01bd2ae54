#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

// The burst left where a ball explodes: a ring that swells and sparks that fly out, fading
// over a short life, after which the object removes itself.
class SphereBurst : public Component {
public:
    static constexpr float kLifetime = 0.45f;
    static constexpr int kSparks = 8;

    Color tint{255, 236, 170};

    void Awake() override;
    void Draw(DrawList& out) const override;

private:
    double bornAt_ = 0;
};
