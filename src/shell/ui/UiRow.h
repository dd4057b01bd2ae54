#pragma once
#include "platform/Component.h"

// Lays the shown children of its object out in a row, in their order, one `spacing` apart
// from its own origin towards `direction` (-1 to the left), so a hidden button closes up the
// row instead of leaving a hole in it.
class UiRow : public Component {
public:
    float spacing = 1.05f;
    float direction = -1;

    void Update() override;
};
