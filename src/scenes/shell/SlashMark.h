#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

// A diagonal stroke across its object: the "switched off" mark over a toggle's icon.
class SlashMark : public Component {
public:
    float length = 0.5f;
    float thickness = 0.08f;
    Color color{236, 96, 82};
    Color outline{40, 16, 16, 200};
    int layer = 0;

    void Draw(DrawList& out) const override;
};
