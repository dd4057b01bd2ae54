#pragma once
#include <array>

#include "chain/level/FiringSection.h"

// How each class of boss shot flies and ends. One row per class, in the class's order.
struct ProjectileKind {
    enum class Flight {
        AtLauncherStart,      // straight at where the launcher was when it started, in the plane
        AtLauncherStartDeep,  // the same, keeping the start's depth
        Homing,               // at the launcher's point now, every frame
        Curve,                // at the launcher's start, bending sideways about half-way down
        Swerve,               // along a heading that turns towards the launcher's start
        SeekBall,             // along a turning heading towards a chain ball
        SlideToBall           // straight at a chain ball
    };
    // Where the face that says "hit" shows when the shot strikes the launcher.
    enum class HitFace { None, AtLauncherStart, AtLauncherLatest, AtLauncherNow };

    Flight flight;
    // Units per second for the rows that keep their own speed (0: the shot's speed).
    float fixedSpeed;
    // The shot's speed when neither it nor the level gives one (steering rows).
    float cruisingSpeed;
    // Per-frame sideways drift of a curve above and below the turning height.
    float driftAbove, driftBelow;
    bool turns;
    bool strikesLauncher;
    HitFace face;
    float faceSeconds;
    // No shot lives longer, even one whose target moves away for ever.
    float lifetime;
};

inline constexpr std::array<ProjectileKind, 11> kProjectileKinds = {{
    // straight
    {ProjectileKind::Flight::AtLauncherStart, 2, 0, 0, 0, true, true, ProjectileKind::HitFace::None,
     0, 12},
    // sprite
    {ProjectileKind::Flight::AtLauncherStart, 2, 0, 0, 0, true, true,
     ProjectileKind::HitFace::AtLauncherStart, 2, 12},
    // laser
    {ProjectileKind::Flight::AtLauncherStart, 10, 0, 0, 0, true, true,
     ProjectileKind::HitFace::AtLauncherStart, 2, 12},
    // speed
    {ProjectileKind::Flight::AtLauncherStartDeep, 0, 3, 0, 0, true, true,
     ProjectileKind::HitFace::AtLauncherLatest, 1, 12},
    // homing
    {ProjectileKind::Flight::Homing, 0, 3, 0, 0, true, true,
     ProjectileKind::HitFace::AtLauncherLatest, 1, 12},
    // curveRight
    {ProjectileKind::Flight::Curve, 0, 3, -0.05f, 0.05f, true, true,
     ProjectileKind::HitFace::AtLauncherStart, 1, 12},
    // curveLeft
    {ProjectileKind::Flight::Curve, 0, 3, 0.05f, -0.05f, true, true,
     ProjectileKind::HitFace::AtLauncherStart, 1, 12},
    // swerveRight
    {ProjectileKind::Flight::Swerve, 0, 5, 0, 0, false, true,
     ProjectileKind::HitFace::AtLauncherNow, 2, 12},
    // swerveLeft
    {ProjectileKind::Flight::Swerve, 0, 5, 0, 0, false, true,
     ProjectileKind::HitFace::AtLauncherNow, 2, 12},
    // chainSeeker
    {ProjectileKind::Flight::SeekBall, 0, 3, 0, 0, false, false, ProjectileKind::HitFace::None, 0,
     20},
    // chainSlider
    {ProjectileKind::Flight::SlideToBall, 2, 0, 0, 0, false, false, ProjectileKind::HitFace::None,
     0, 20},
}};
static_assert(kProjectileKinds.size() == kShotClassNames.size(), "one row per shot class");

inline const ProjectileKind& KindOf(ShotClass c) {
    return kProjectileKinds[static_cast<size_t>(c)];
}
