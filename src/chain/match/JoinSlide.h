#pragma once
#include "platform/Vec3.h"

// The slide of a joining ball into its slot: a critically damped spring with no speed limit,
// so the ball eases in quickly without overshooting. The velocity is kept between frames.
class JoinSlide {
public:
    static constexpr float kSmoothTime = 0.06f;

    // One frame of `dt` seconds from `position` towards `target`; returns the new position.
    // A step that would carry past the target stops on it with no velocity left.
    static Vec3 Step(Vec3 position, Vec3 target, Vec3& velocity, float dt);
};
