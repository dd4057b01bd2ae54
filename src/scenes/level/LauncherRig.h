#pragma once

class Scene;
class Launcher;

// The launcher as the level scene holds it: a carrier object that is placed, turned and slid,
// the two ball places on it, the touch area for swapping and the launcher itself.
class LauncherRig {
public:
    // Place anchors on the carrier: the current ball just ahead of the middle, the next one
    // in the cup behind it.
    static constexpr float kCurrentOffset = 0.12f;
    static constexpr float kNextOffset = -0.42f;
    static constexpr float kTouchRadius = 0.55f;

    static Launcher& Build(Scene& scene);
};
