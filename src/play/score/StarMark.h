#pragma once
#include "platform/Component.h"

// A lit star on the progress bar; its object is shown when the star is earned.
class StarMark : public Component {
public:
    float radius = 0.13f;
    void Draw(DrawList& out) const override;
};
