#pragma once
#include "boss/motion/MotionShot.h"
#include "boss/motion/TransformationKinds.h"
#include "boss/motion/Waypoints.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class BattleClock;

// A boss that stays put and fires `shotsPerVisit` shots, then vanishes ("bienmat") and
// reappears ("hienra") at the next waypoint, over and over. While it is away it is not drawn,
// cannot be hit and its health bar is hidden.
class TransformationCycle : public Component {
public:
    static constexpr float kShotLifetime = 5;
    static constexpr float kBeamLifetime = 3;
    // "Behind the field": where a guarded boss goes when its fight is over.
    static constexpr float kBehindTheField = 2;

    TransformationCycle(const BossMotionSpec& setup, Vec3 launcher, FireMotionShot fire)
        : variant(setup.variant),
          waypoints(setup.waypoints),
          start(setup.start),
          shotsPerVisit(setup.shotsPerVisit),
          rest(setup.rest),
          launcher(launcher),
          fire(std::move(fire)) {}

    void Start() override;

    // From the vanish until the bar comes back.
    bool Away() const { return away_; }
    const TransformationRow& Row() const { return RowOf(variant); }

    const TransformVariant variant;
    const Waypoints waypoints;
    const Vec3 start;
    const int shotsPerVisit;
    const float rest;
    // The launcher point: an aimed shot goes out on the launcher's side.
    const Vec3 launcher;
    FireMotionShot fire;
    // The next point to appear at.
    Vec3 heading;
    int shotsThisVisit = 0;
    int shotsFired = 0;

private:
    Routine Cycle(Ref<BattleClock> clock);
    void SetAway(bool away);
    bool FightIsOver() const;
    void Fire(MotionShot which, Vec3 offset, float lifetime);
    void Shoot(const char* animation, int track);

    bool away_ = false;
};
