#pragma once
#include <functional>
#include <memory>
#include <vector>

class Component;
class Engine;
class BackKeyScreen;

// The platform back key of this step. One press does one thing.
//
// Screens over the scene (a video, a hint card, a dialog) are added here while they exist. The
// first reader of a press hands it to the topmost screen that is up, by layer as the pointer
// goes, and nothing under that screen hears the press at all, whichever order the listeners
// run in. A press no screen takes goes to the scene's listeners (the home screen's quit
// question, the level's pause, scene shortcuts); the first one that acts marks it handled.
class BackKey {
public:
    // `owner` is the screen's component: it gives the engine, and a screen whose component is
    // gone is skipped even before it is removed.
    static void AddScreen(const Component& owner, BackKeyScreen& screen);
    static void RemoveScreen(const Component& owner, const BackKeyScreen& screen);

    // The key was pressed this step and no screen took it.
    static bool Pressed(Engine& engine);
    static bool Unhandled(Engine& engine);
    static void MarkHandled(Engine& engine);
    // Hands this step's press to the topmost screen, once per press; true when one took it.
    // Screens call it every step so a press is taken even where no listener reads the key.
    static bool TakenByScreen(Engine& engine);

    // Whether a screen (a dialog, a hint card, a video) is up over the scene.
    static bool AnyScreenUp(Engine& engine) { return Topmost(engine) != nullptr; }
    // A gamepad's B swaps the balls while the field has the controls (the level's launcher
    // answers that here while it exists) and is the back key everywhere else.
    static void SetFieldTakesCancel(Engine& engine, std::function<bool()> takes);
    static bool CancelMeansBack(Engine& engine);

private:
    // The back key, or B where it means back, pressed this step.
    static bool RawPress(Engine& engine);
    struct Entry {
        BackKeyScreen* screen;
        std::weak_ptr<const void> life;
    };
    // One per engine, so two runs in one process never take each other's presses.
    struct State {
        std::vector<Entry> screens;
        // Steps are named by frame.
        int64_t handledFrame = -1;
        int64_t dispatchedFrame = -1;
        bool dispatchTaken = false;
        std::function<bool()> fieldTakesCancel;
    };
    static State& StateOf(Engine& engine);
    static BackKeyScreen* Topmost(Engine& engine);
};
