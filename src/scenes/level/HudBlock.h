#pragma once
#include <cstddef>

#include "chain/level/HudLayout.h"
#include "platform/Component.h"

// One whole block of the level's HUD, built round its object's origin: once the level is
// loaded the block moves to where the layout found it room, and shrinks if it had to.
class HudBlock : public Component {
public:
    // The block's row in the level screen's block table.
    size_t index = 0;

    virtual void Place(const HudLayout::Placement& placement);
};
