/*
 * Runs one endless routine that walks the body to `heading`, stops it, plays "shoot", waits,
 * fires, rests and picks the next waypoint. The kind's table row gives the track, sound, aim time,
 * shot offset and style of rest. The walk begins at the start point itself, so with a start z of 0
 * the first shot comes before any walking.
 */
#include "boss/motion/StoppingPatrol.h"

#include "boss/battle/BattleClock.h"
#include "boss/battle/StepTowards.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"

const StoppingPatrolRow& StoppingPatrolRowOf(BossMotionKind kind) {
    for (const StoppingPatrolRow& row : kStoppingPatrolKinds) {
        if (row.kind == kind) return row;
    }
    // A kind without a row gets the first one, Shooter.
    return kStoppingPatrolKinds[0];
}

void StoppingPatrol::Start() {
    object().SetPosition({heading.x, heading.y, 0});
    if (auto* body = object().GetComponent<SkeletonAnimation>()) {
        body->SetAnimation(StoppingPatrolRowOf(kind).track, "idle", true);
    }
    if (BattleClock* clock = BattleClock::Of(scene())) StartRoutine(Walk(Ref<BattleClock>(*clock)));
}

Routine StoppingPatrol::Walk(Ref<BattleClock> clock) {
    const StoppingPatrolRow& row = StoppingPatrolRowOf(kind);
    auto* body = object().GetComponent<SkeletonAnimation>();
    for (;;) {
        // One step a frame; a paused clock gives no time, so the body waits where it is.
        while (!Waypoints::Same(object().Position(), heading)) {
            const float dt = clock.Get() ? clock->Delta() : 0.f;
            object().SetPosition(StepTowards(object().Position(), heading, speed * dt));
            co_await NextFrame();
        }
        // The speed reads 0 for the whole stop; the saved value put back afterwards replaces any
        // change made meanwhile.
        const float saved = speed;
        speed = 0;
        if (body) body->SetAnimation(row.track, "shoot", false);
        if (Sound* player = Sound::Of(engine())) player->Play(row.sound, Sound::kGameVolume);
        co_await BattleWait(clock, row.aim);
        ++shotsFired;
        if (fire) fire(MotionShot::Shot, object().Position() + row.offset, 0);
        if (row.restsAsTold) {
            if (body) body->SetAnimation(row.track, "idle", true);
            co_await BattleWait(clock, restAfterShot);
        } else {
            // This rest has no return to "idle" first, so a Shooter stands for 0.6 + 1 = 1.6
            // seconds in all.
            co_await BattleWait(clock, kShooterRest);
        }
        if (body) body->SetAnimation(row.track, "idle", true);
        speed = saved;
        // A heading that is no waypoint has no next one and is kept, so the body goes on firing
        // from there.
        heading = waypoints.Next(heading).value_or(heading);
    }
}
