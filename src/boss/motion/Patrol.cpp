/*
 * Carries the boss body round its waypoints on battle time: each frame a body found on a waypoint
 * is pointed at the one after it, then stepped towards that. Hold and Resume work only through
 * `speed`, so a held body keeps its heading.
 */
#include "boss/motion/Patrol.h"

#include "boss/battle/BattleClock.h"
#include "boss/battle/StepTowards.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "shell/sound/Sound.h"

const PatrolRow& PatrolRowOf(BossMotionKind kind) {
    return kind == BossMotionKind::LaserPatrol ? kPatrolKinds[1] : kPatrolKinds[0];
}

void Patrol::Start() {
    if (auto* body = object().GetComponent<SkeletonAnimation>()) {
        body->SetAnimation(PatrolRowOf(kind).idleTrack, "idle", true);
    }
    if (Sound* player = Sound::Of(engine()))
        player->Play(Sound::Effect::BossEnters, Sound::kGameVolume);
    object().SetPosition(start);
    // With `heading` equal to the position, the first move comes from Update finding the start
    // among the waypoints.
    reached = heading = start;
    if (BattleClock* clock = BattleClock::Of(scene())) clock_ = clock;
}

void Patrol::Update() {
    const BattleClock* clock = clock_.Get();
    const float dt = clock ? clock->Delta() : 0.f;
    if (dt <= 0) return;
    Vec3 p = object().Position();
    if (auto on = waypoints.At(p)) {
        reached = *on;
        // At returns one of the list's own points, so Next finds it and the result is not empty.
        heading = *waypoints.Next(*on);
    }
    if (!Waypoints::Same(p, heading)) object().SetPosition(StepTowards(p, heading, speed * dt));
}

void Patrol::Hold() {
    // A second Hold would save the zeroed speed, and Resume would then leave the body still.
    if (held_) return;
    held_ = true;
    heldSpeed_ = speed;
    speed = 0;
}

void Patrol::Resume() {
    if (!held_) return;
    held_ = false;
    speed = heldSpeed_;
}
