#pragma once
#include "chain/level/FiringSection.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "shell/sound/Sound.h"

class BattleClock;
class SkeletonAnimation;
class PatrolHold;

// A boss's gun: a child of the boss's root at the gun's offset, firing its templates at the
// launcher in an endless loop from its first frame until the boss is removed. Every wait is
// battle time, so a boss never fires while the field is paused, and the animations it plays go
// to the boss body's skeleton. A laser cycle stops the boss's patrol while it fires.
class FiringRoutine : public Component {
public:
    // The removal a routine gives the shots it keeps track of.
    static constexpr float kShotRemoval = 5;

    explicit FiringRoutine(FiringSpec setup) : setup(std::move(setup)) {}

    void Start() override;

    const FiringSpec setup;
    // Volleys since the last laser, and the patrol's speed while the laser holds it.
    int volleysSinceLaser = 0;
    float savedPatrolSpeed = 0;

private:
    Routine SingleShotLoop();
    Routine AimedLoop();
    Routine TwoSidedLoop();
    Routine BurstLoop();
    Routine LaserLoop();

    WaitUntil Wait(float seconds) const;
    // Fires at the gun + offset; a shot with a removal time goes after that long.
    Object* Fire(const ShotSpec& shot, Vec3 offset, float removeAfter = 0);
    void RemoveLater(Object* shot, float seconds);
    // Once on track 1, then back to "idle".
    void Shoot(const char* animation);
    void Play(Sound::Effect sound) const;
    bool BodyLeftOfLauncher() const;
    Object* Body() const;
    PatrolHold* Patrol() const;

    BattleClock* clock_ = nullptr;
    Ref<SkeletonAnimation> skeleton_;
};
