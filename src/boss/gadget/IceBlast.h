#pragma once
#include "platform/Component.h"

// What is left for a moment where an ice bomb went off: a disc of ice over the field whose
// trigger, tagged "Bullet", puts a layer of ice on each chain ball it covers, and a frost
// burst spreading from the middle.
class IceBlast : public Component {
public:
    static constexpr const char* kTag = "Bullet";

    explicit IceBlast(float radius) : radius(radius) {}

    float radius;

    void Update() override;
    void Draw(DrawList& out) const override;

private:
    float age_ = 0;
};
