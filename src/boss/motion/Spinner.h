#pragma once
#include "platform/Component.h"

// Turns its object slowly about the upright axis. Drawn flat, the turn shows as the width
// growing and shrinking with the angle's cosine.
class Spinner : public Component {
public:
    static constexpr float kDegreesPerSecond = 5;

    void Start() override;
    void Update() override;

    float degrees = 0;

private:
    float width_ = 1;
};
