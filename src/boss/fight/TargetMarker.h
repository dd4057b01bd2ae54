#pragma once
#include "platform/Component.h"

// An inert mark a level may place; the battle only notes that one has been seen.
class TargetMarker : public Component {
public:
    TargetMarker(bool isTarget, int number) : isTarget(isTarget), number(number) {}

    void Start() override;

    const bool isTarget;
    const int number;
};
