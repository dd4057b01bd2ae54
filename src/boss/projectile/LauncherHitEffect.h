#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

// The small teary face that pops up where a boss shot struck the launcher, for a while of
// battle time.
class LauncherHitEffect : public Component {
public:
    explicit LauncherHitEffect(float seconds) : seconds(seconds) {}

    static void Show(Scene& scene, Vec3 at, float seconds);

    void Update() override;
    void Draw(DrawList& out) const override;

    float seconds;
    float age = 0;
};
