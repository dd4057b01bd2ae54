#pragma once

class Scene;
class Launcher;
struct LevelDefinition;

// The launcher as the level scene holds it: a carrier object that is placed, turned and slid,
// with the skeleton and skin that draw it, the two ball places on it, the touch area for
// swapping and the launcher itself.
class LauncherRig {
public:
    // Place anchors on the carrier: the current ball just ahead of the middle, the next one
    // in the cup behind it.
    static constexpr float kCurrentOffset = 0.12f;
    static constexpr float kNextOffset = -0.42f;
    static constexpr float kTouchRadius = 0.55f;

    static Launcher& Build(Scene& scene);
    // Once the level is known: its grade, and on a boss level the body that boss shots strike
    // and the entrance. The level's battle, if any, is built already.
    static void Dress(Scene& scene, const LevelDefinition& level);
};
