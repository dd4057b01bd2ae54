#pragma once
#include "platform/Vec3.h"

// One step of a boss object towards a point: it lands exactly on the point when the point is
// within the step (or the step is below zero), so a flight that tests for arrival by equality
// really arrives.
inline Vec3 StepTowards(Vec3 from, Vec3 to, float step) {
    const Vec3 d = to - from;
    const float length = d.Length();
    if (step < 0 || length <= step) return to;
    return from + d * (step / length);
}
