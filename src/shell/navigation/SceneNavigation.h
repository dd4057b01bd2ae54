#pragma once

class Component;
class Engine;

// Scene changes asked for by buttons and keys. While one requested change is under way (the
// screen fading out), further requests in that run are ignored, so a double tap or a tap on a
// second button during the fade cannot load twice or change the chosen level behind the
// player's back.
class SceneNavigation {
public:
    // Loads `sceneIndex` in the requester's run (through the run's fader when asked); false
    // when a change is already pending there.
    static bool Load(Component& requester, int sceneIndex, bool useScreenFader);
    static bool Reload(Component& requester, bool useScreenFader);
    static bool IsPending(Engine& engine);
    // Changes the engine's scene whatever is pending: at the next step, or through the run's
    // fader once the screen has faded out.
    static void Change(Engine& engine, int sceneIndex, bool useScreenFader);
};
