#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

// A small glowing dot: one spark of a bonus on its way to the score.
class Spark : public Component {
public:
    Color color{255, 230, 120};
    float radius = 0.07f;
    void Draw(DrawList& out) const override;
};
