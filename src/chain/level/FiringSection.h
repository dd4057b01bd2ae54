#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vec3.h"

// How a boss projectile moves. The names are the level file's "class" values.
enum class ShotClass {
    Straight,
    Sprite,
    Laser,
    Speed,
    Homing,
    CurveRight,
    CurveLeft,
    SwerveRight,
    SwerveLeft,
    ChainSeeker,
    ChainSlider
};
inline constexpr std::array<const char*, 11> kShotClassNames = {
    "straight",  "sprite",      "laser",      "speed",       "homing",     "curveRight",
    "curveLeft", "swerveRight", "swerveLeft", "chainSeeker", "chainSlider"};

// The tags a projectile may carry; each says what it does to the launcher and to the balls.
inline constexpr std::array<const char*, 6> kShotTagNames = {"Ball",       "Ball1",  "BallLaser",
                                                             "BallThuong", "vatcan", "Bullet"};

// One projectile a boss can fire.
struct ShotSpec {
    ShotClass kind = ShotClass::Straight;
    std::string tag = "Ball";
    // 0: the level's shot speed, or the class's own default.
    float speed = 0;
    float dampingStart = 3;
    float dampingSpeed = 3;
    Vec3 spreadMin{-60, 40, 0};
    Vec3 spreadMax{60, 100, 0};
};

// A boss's firing routine. Single-shot rows wait and fire one template; the others are the
// aimed, two-sided, burst and laser cycles.
enum class FiringKind {
    Plain,
    MainBarrel,
    WithPopUps,
    WithSliders,
    WithRisers,
    Minion,
    MinionCentre,
    Sprite,
    Aimed,
    TwoSided,
    Burst,
    LaserOnly,
    LaserSideVolley,
    LaserTopVolley,
    LaserWideVolley
};
inline constexpr std::array<const char*, 15> kFiringNames = {
    "plain",  "mainBarrel",   "withPopUps",      "withSliders",    "withRisers",
    "minion", "minionCentre", "sprite",          "aimed",          "twoSided",
    "burst",  "laserOnly",    "laserSideVolley", "laserTopVolley", "laserWideVolley"};
constexpr bool IsLaserFiring(FiringKind k) {
    return k == FiringKind::LaserOnly || k == FiringKind::LaserSideVolley ||
           k == FiringKind::LaserTopVolley || k == FiringKind::LaserWideVolley;
}

struct FiringSpec {
    FiringKind kind = FiringKind::Plain;
    Vec3 gun;
    float distance = 0;
    int maxcount = 0;
    std::array<float, 3> burstGaps{};
    std::optional<ShotSpec> shot, leftShot, rightShot, singleShot, laserShot;
    std::vector<ShotSpec> burstShots;
};
