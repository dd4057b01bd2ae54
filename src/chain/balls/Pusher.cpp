/*
 * Turns the pusher along the path and animates its shove. Roll sets the object's rotation, Update
 * matches the clock's rate to the ball's speed, and Draw reads both to place a moving chevron over
 * the picture.
 */
#include "chain/balls/Pusher.h"

#include <cmath>
#include <numbers>

#include "chain/Chain.h"
#include "chain/special/AnimationClock.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void Pusher::Awake() {
    if (!shoveClock) shoveClock = &object().AddComponent<AnimationClock>();
}

void Pusher::Roll(float /*speed*/) {
    const auto& wp = path().Waypoints();
    // On the last waypoint there is nothing ahead to face, so the old rotation stays.
    if (!controller || pathIndex < 0 || pathIndex + 1 >= static_cast<int>(wp.size())) return;
    Vec3 d = wp[static_cast<size_t>(pathIndex + 1)] - Position();
    float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    // The picture points up (+y) when unrotated.
    object().SetRotation(degrees - 90.0f);
}

void Pusher::Update() {
    Chain* path = controller.Get();
    AnimationClock* clock = shoveClock.Get();
    // A cruising speed of zero would divide by zero below; the clock then keeps its rate.
    if (!path || !clock || path->cruisingSpeed <= 0) return;
    // Held by the pause, the shove stops; pushed or replacing, it quickens.
    clock->speed = (isPausing ? 0.0f : speed) / path->cruisingSpeed;
}

void Pusher::Draw(DrawList& out) const {
    const float rotation = object().Rotation();
    DrawBall(out, rotation, false);
    const AnimationClock* clock = shoveClock.Get();
    const float scale = object().WorldScale().x;
    if (!clock || scale <= 0) return;
    // A light chevron sweeps from the back of the ball to its front, once per cycle.
    float phase = clock->time * kShovesPerSecond;
    // Keeps the fraction: 2 s on the clock gives 2.4 cycles, so phase 0.4.
    phase -= std::floor(phase);
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const Vec3 forward{-std::sin(radians), std::cos(radians), 0};
    const Vec3 side{forward.y, -forward.x, 0};
    // The tip runs from 0.36 diameters behind the centre to 0.44 in front. The glow is zero at
    // both ends, which hides the jump back.
    const Vec3 tip =
        Position() + forward * ((phase - 0.45f) * DIAMETER * 0.8f * scale) - Vec3{0, 0, 0.002f};
    const Vec3 arm = side * (0.09f * scale) - forward * (0.07f * scale);
    const Color glow = Color(190, 235, 255).WithAlphaF(std::sin(phase * std::numbers::pi_v<float>));
    const float width = 0.035f * scale;
    out.Line(tip + arm, tip, glow, width, UiLayers::kField);
    out.Line(tip - side * (0.09f * scale) - forward * (0.07f * scale), tip, glow, width,
             UiLayers::kField);
}
