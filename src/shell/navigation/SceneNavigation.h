#pragma once
#include <memory>

class Component;

// Scene changes asked for by buttons and keys. While one requested change is under way (the
// screen fading out), further requests are ignored, so a double tap or a tap on a second
// button during the fade cannot load twice or change the chosen level behind the player's back.
class SceneNavigation {
public:
    // Loads `sceneIndex` (through the fader when asked); false when a change is already pending.
    static bool Load(Component& requester, int sceneIndex, bool useScreenFader);
    static bool Reload(Component& requester, bool useScreenFader);
    static bool IsPending() { return !pending_.expired(); }

private:
    // The requester lives until its scene is replaced, which is exactly how long the change is
    // pending.
    static inline std::weak_ptr<const void> pending_;
};
