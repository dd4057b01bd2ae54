#pragma once
#include <array>

#include "chain/level/FiringSection.h"
#include "platform/Vec3.h"
#include "shell/sound/Sound.h"

// The single-shot routines: wait, play "shoot", wait, fire one template at an offset from the
// gun, wait again. One row per single-shot routine, in the routines' order.
struct SingleShotRow {
    enum class Wait {
        None,          // go straight on
        Distance,      // the routine's distance
        UpToDistance,  // a fresh uniform draw from 0 to the distance, every cycle
        Fixed          // the row's own seconds
    };
    Wait before;
    float beforeSeconds;
    // The gap between the animation and the shot (below 0: none).
    float aim;
    Vec3 offset;
    bool sound;  // Trungcannon
    Wait after;
    float afterSeconds;
    bool animates;
    bool idleFirst;
};

inline constexpr std::array<SingleShotRow, 8> kSingleShotRows = {{
    // plain
    {SingleShotRow::Wait::None,
     0,
     0.5f,
     {-0.6f, -0.5f, -5},
     false,
     SingleShotRow::Wait::Distance,
     0,
     true,
     false},
    // mainBarrel
    {SingleShotRow::Wait::Distance,
     0,
     0.4f,
     {-0.1f, -0.6f, 0},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // withPopUps
    {SingleShotRow::Wait::Distance,
     0,
     0.4f,
     {0, 1.2f, 0},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // withSliders
    {SingleShotRow::Wait::UpToDistance,
     0,
     0.4f,
     {0, 1, -0.5f},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // withRisers
    {SingleShotRow::Wait::UpToDistance,
     0,
     0.4f,
     {0, 1.2f, -0.5f},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // minion
    {SingleShotRow::Wait::Distance,
     0,
     0,
     {-0.1f, -0.65f, 0},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // minionCentre
    {SingleShotRow::Wait::Distance,
     0,
     0,
     {0, 0, 0},
     true,
     SingleShotRow::Wait::Distance,
     0,
     true,
     true},
    // sprite: no animation and no gap, four seconds before and seven after
    {SingleShotRow::Wait::Fixed,
     4,
     -1,
     {-0.6f, -0.5f, 0},
     false,
     SingleShotRow::Wait::Fixed,
     7,
     false,
     false},
}};
static_assert(static_cast<size_t>(FiringKind::Sprite) + 1 == kSingleShotRows.size(),
              "the single-shot routines come first, one row each");

inline bool IsSingleShot(FiringKind k) {
    return static_cast<size_t>(k) < kSingleShotRows.size();
}

// The laser cycles: where the beam and the laser shot appear, and the sound of the laser.
struct LaserRow {
    Vec3 beamAt;
    Vec3 shotAt;
    Sound::Effect sound;
};
inline constexpr std::array<LaserRow, 4> kLaserRows = {{
    {{0, 1, -2}, {0, 1.1f, -2}, Sound::Effect::BossMiddleShot},  // laserOnly
    {{0, 0, 0}, {0, 0, 0}, Sound::Effect::BossMiddleShot},       // laserSideVolley
    {{0, 0, -2}, {0, 0, -2}, Sound::Effect::BossBurst},          // laserTopVolley
    {{0, 0, -2}, {0, 0, -2}, Sound::Effect::BossBurst},          // laserWideVolley
}};
inline const LaserRow& LaserRowOf(FiringKind k) {
    return kLaserRows[static_cast<size_t>(k) - static_cast<size_t>(FiringKind::LaserOnly)];
}
