#pragma once
#include <array>

#include "boss/firing/PatrolHold.h"
#include "boss/motion/Waypoints.h"
#include "chain/level/BossSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

// The two patrols differ only in the track their idle plays on.
struct PatrolRow {
    BossMotionKind kind;
    int idleTrack;
};
inline constexpr std::array<PatrolRow, 2> kPatrolKinds = {{
    {BossMotionKind::Patrol, 1},
    {BossMotionKind::LaserPatrol, 0},
}};
const PatrolRow& PatrolRowOf(BossMotionKind kind);

// Moves the boss body from waypoint to waypoint without stopping, at `speed` units a second
// of battle time. A laser holds it still with Hold() and lets it go on with Resume(): it
// goes on from where it stopped, towards the same waypoint.
class BattleClock;

class Patrol : public Component, public PatrolHold {
public:
    Patrol(BossMotionKind kind, Waypoints waypoints, Vec3 start, float speed)
        : kind(kind), waypoints(std::move(waypoints)), start(start), speed(speed) {}

    void Start() override;
    void Update() override;

    void Hold();
    void Resume();
    // What a laser cycle sets and gives back.
    float PatrolSpeed() const override { return speed; }
    void SetPatrolSpeed(float s) override { speed = s; }
    bool Held() const { return held_; }

    const BossMotionKind kind;
    const Waypoints waypoints;
    const Vec3 start;
    float speed;
    // The waypoint last stood on and the one headed for.
    Vec3 reached;
    Vec3 heading;

private:
    Ref<BattleClock> clock_;
    bool held_ = false;
    float heldSpeed_ = 0;
};
