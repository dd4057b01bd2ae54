#pragma once
#include <array>

#include "boss/motion/MotionShot.h"
#include "boss/motion/Waypoints.h"
#include "chain/level/BossSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/sound/Sound.h"

// What a stopping patrol does at each waypoint: the track it animates, its sound, the wait
// between "shoot" and the shot, where the shot is made, and the rest after it (a fixed one
// second, or the level's `restAfterShot` after a return to "idle").
struct StoppingPatrolRow {
    BossMotionKind kind;
    int track;
    Sound::Effect sound;
    float aim;
    Vec3 offset;
    bool restsAsTold;
};
inline constexpr std::array<StoppingPatrolRow, 3> kStoppingPatrolKinds = {{
    {BossMotionKind::Shooter, 0, Sound::Effect::LauncherHit, 0.6f, {-0.5f, 0.5f, -5}, false},
    {BossMotionKind::Dropper, 1, Sound::Effect::SecondBossHit, 0.3f, {-0.2f, 0, 0}, true},
    {BossMotionKind::FrontDropper, 0, Sound::Effect::SecondBossHit, 0.3f, {0.15f, 0.1f, 0}, true},
}};
const StoppingPatrolRow& StoppingPatrolRowOf(BossMotionKind kind);

class BattleClock;

// Walks the boss body to each waypoint in turn, stops there, fires once and rests, then sets
// off for the next.
class StoppingPatrol : public Component {
public:
    static constexpr float kShooterRest = 1;

    StoppingPatrol(const BossMotionSpec& setup, FireMotionShot fire)
        : kind(setup.kind),
          waypoints(setup.waypoints),
          heading(setup.start),
          speed(setup.speed),
          restAfterShot(setup.restAfterShot),
          fire(std::move(fire)) {}

    void Start() override;

    const BossMotionKind kind;
    const Waypoints waypoints;
    Vec3 heading;
    float speed;
    const float restAfterShot;
    FireMotionShot fire;
    int shotsFired = 0;

private:
    Routine Walk(Ref<BattleClock> clock);
};
