#pragma once
#include "platform/Component.h"

// The time of a looping drawn animation, run at an adjustable playback speed (0 holds it).
class AnimationClock : public Component {
public:
    float speed = 1;
    float time = 0;

    void Update() override;
};
