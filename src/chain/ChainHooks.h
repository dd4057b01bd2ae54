#pragma once
#include <functional>

#include "platform/Vec3.h"

class Object;
class Sphere;
class SphereController;
struct Attacks;

// The few places where the chain calls up into the launcher, the level play controller and
// the insertion and matching rules, which live above it or come later. Whoever owns the other
// side fills the hook; an empty hook does nothing. Kept in one place so the upward calls stay
// few and visible.
struct ChainHooks {
    // A chain ball that counts as fallen reached the hole (the level play controller counts).
    static std::function<void(Sphere& fallen)> increaseFallingHole;
    // A path was cleared after its last wave: end-of-chain bonus, then the path is reported
    // complete. Called once per path with the ball whose removal cleared it, or none.
    static std::function<void(SphereController& path, Sphere* last)> onCompletePath;
    // A chain controller's first frame: place the launcher and set its aiming mode.
    static std::function<void(const Attacks& level)> setUpLauncher;
    // The launcher's aiming direction, which waiting and flying balls roll along.
    static std::function<Vec3()> launcherDirection;

    // Trigger contacts of a ball with another object (insertion, chain joins, effects).
    static std::function<void(Sphere& ball, Object& other)> onContact;
    static std::function<void(Sphere& ball, Object& other)> onContactEnd;
    // The per-frame step of a ball that is sliding into its slot, and the completion of a
    // joining that ended during the chain's movement.
    static std::function<void(Sphere& ball)> updateJoining;
    static std::function<void(Sphere& ball)> lateUpdateJoining;

    // Empties every hook (between tests, or when the level scene goes).
    static void Reset();
};
