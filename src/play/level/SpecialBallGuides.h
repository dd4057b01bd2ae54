#pragma once
#include <set>

#include "platform/Component.h"
#include "shell/guides/Guide.h"

// Explains each special ball the first time one rolls onto the field: the hint shows once,
// when the field is free of dialogs and other hints, and never again once closed.
class SpecialBallGuides : public Component {
public:
    void Update() override;

private:
    // Hints already shown in this level, so one the player has not closed is not shown twice.
    std::set<Guide::Type> shown_;
};
