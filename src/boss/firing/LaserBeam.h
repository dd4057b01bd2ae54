#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

// The beam a laser boss fires: drawn only, pulsing from where it appeared towards the point
// the launcher had then, for as long as it lasts on the battle clock.
class LaserBeam : public Component {
public:
    static constexpr float kSeconds = 3;

    static void Show(Scene& scene, Vec3 from, Vec3 towards);

    void Update() override;
    void Draw(DrawList& out) const override;

    Vec3 towards;
    float age = 0;
};
