#pragma once
#include "platform/Vec3.h"

// Which side of a touched chain ball a fired ball goes to. The nearer candidate slot wins
// when it is clearly nearer; otherwise a ball aimed clearly past the touched ball goes to the
// side it is flying towards, even when it touched the ball nearer the other side.
class InsertionSide {
public:
    enum class Side { Front, Back };
    // How much nearer (in squared distance) or better aimed a side must be to win.
    static constexpr float kPreference = 1.5f;

    // `at` is the fired ball, `front` and `back` the candidate slots ahead of and behind the
    // touched ball.
    static Side Choose(Vec3 at, Vec3 front, Vec3 back, Vec3 flightDirection);
    // The unsigned angle between two vectors in degrees; 0 when either has no length.
    static float AngleBetween(Vec3 a, Vec3 b);
};
