#pragma once
#include <optional>

#include "boss/body/BossAnimation.h"
#include "boss/body/RigDefinition.h"
#include "platform/Color.h"
#include "platform/Vec3.h"

// Where a part, or the whole body, is drawn relative to its rest place.
struct PartPose {
    Vec3 offset;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float alpha = 1;
    Color tint;
};

// What an animation looks like at one moment. `seconds` is the time into the animation,
// `duration` its length, and `clock` the body's running time, which keeps continuous motion
// (blinks, orbits, flicker) smooth when one animation gives way to another.
struct PoseMoment {
    BossAnimation animation = BossAnimation::Idle;
    float seconds = 0;
    float duration = 1;
    double clock = 0;
    // The point the eyes follow, relative to the body's centre; none looks ahead.
    std::optional<Vec3> lookAt;

    // 0..1 through the animation; a looping one starts again, a holding one stops at 1.
    float Progress() const;
};

namespace RigPose {
// The whole body's pose.
PartPose Root(const PoseMoment& m);
// One part's pose on top of the body's.
PartPose Part(const RigPart& part, const PoseMoment& m);
}  // namespace RigPose
