#pragma once
#include <vector>

#include "platform/Ref.h"
#include "scenes/level/HudBlock.h"

class UiImage;

// The booster buttons and their plates. The row stands whole, or split into shorter rows or
// columns, each on its own plate, wherever the layout found them room.
class BoosterRow : public HudBlock {
public:
    // One holder per button, left to right; each carries its button at its origin, so the
    // button's own press and hover scaling stays its own.
    std::vector<Ref<Object>> holders;
    // One plate per piece the row may be split into.
    std::vector<Ref<UiImage>> plates;

    void Place(const HudLayout::Placement& placement) override;
};
