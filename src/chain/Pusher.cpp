/*
 * Turns the ball towards its next waypoint and draws it at that angle.
 */
#include "chain/Pusher.h"

#include <cmath>
#include <numbers>

#include "platform/Object.h"

void Pusher::UpdateRotation(float /*speed*/) {
    const auto& wp = waypoints();
    // At the last waypoint there is no next one to face, so the old angle stays.
    if (!controller || pathIndex < 0 || pathIndex + 1 >= static_cast<int>(wp.size())) return;
    Vec3 d = wp[static_cast<size_t>(pathIndex + 1)] - Position();
    float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    // The picture points up (+y) when unrotated.
    object().SetRotation(degrees - 90.0f);
}

void Pusher::Draw(DrawList& out) const {
    DrawBall(out, object().Rotation(), false);
}
