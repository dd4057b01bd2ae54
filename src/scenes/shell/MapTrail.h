#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// The dotted road between the level buttons of the map: gold up to the newest level, dim
// beyond it.
class MapTrail : public Component {
public:
    Ref<Object> levelButtons;
    int unlockedLevel = 1;

    void Start() override;
    void Draw(DrawList& out) const override;
};
