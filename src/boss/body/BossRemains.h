#pragma once
#include <vector>

#include "boss/body/BossRig.h"
#include "platform/Component.h"

class Scene;
class Object;

// What a beaten boss leaves: its parts fly apart, spin and fade, with a puff of dust, and then
// the object removes itself. It only shows the death; nothing waits for it.
class BossRemains : public Component {
public:
    static constexpr float kSeconds = 1.2f;

    // Leaves the remains of `rig`, as drawn this frame, in `scene`.
    static Object& Leave(Scene& scene, const BossRig& rig);

    BossRemains(std::vector<PlacedPart> parts, float radius, int layer);

    void Update() override;
    void Draw(DrawList& out) const override;

    float Age() const { return age_; }

private:
    std::vector<PlacedPart> parts_;
    float radius_;
    int layer_;
    float age_ = 0;
};
