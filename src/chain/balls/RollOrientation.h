#pragma once
#include "platform/Vec3.h"

// The 3-D turn of a rolling ball, kept as a unit quaternion. The play field is flat, so only
// drawing reads it: marks on the ball's surface show the roll.
class RollOrientation {
public:
    // Turns by `degrees` about the world axis `axis` (a unit vector).
    void Rotate(Vec3 axis, float degrees);
    // Where the ball-fixed direction `v` points in the world now.
    Vec3 Apply(Vec3 v) const;

private:
    // Turns about one axis add up, and a ball keeps its axis for many steps along a stretch
    // of path: they are summed and composed only when the axis changes or someone looks.
    void Flush();
    void Compose(Vec3 axis, float degrees);

    float w_ = 1, x_ = 0, y_ = 0, z_ = 0;
    Vec3 pendingAxis_;
    float pendingDegrees_ = 0;
};
