#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"

class Music;
class PersistentObject;
class ScreenFader;
class Sound;

// Where the colour generator stands: kept from level to level, so a new level's first balls
// carry on the run of the last.
struct ColourRun {
    int lastColour = 0;
    int sameColourCount = 0;
};

// What the run asks of the world outside the game. The app fills these; without them (tests,
// headless runs) a request is logged and goes no further.
struct SystemActions {
    std::function<void(const std::string& url)> openUrl;
    std::function<void()> quit;
};

// What the services above the shell offer its screens while they live: each service fills its
// hooks when it wakes and empties them when it goes.
struct ServiceHooks {
    // The centre banner that accompanies dialogs (the advertising controller).
    std::function<void()> showBigBanner;
    std::function<void()> hideBigBanner;
    // Whether the quit question comes with another game's promotion (the cross-promotion).
    std::function<bool()> hasQuitPromotion;
};

// The components of the services object that outlives the scenes: each puts itself here when
// it wakes and takes itself out when it goes.
struct RunServices {
    PersistentObject* persistent = nullptr;
    Sound* sound = nullptr;
    Music* music = nullptr;
    ScreenFader* fader = nullptr;
};

// The few values that live for a whole run of the game rather than for one scene. Each engine
// has its own.
class RunState {
public:
    ColourRun colourRun;
    // The ruby-box switch: up when the game starts, flipped by every ruby box a shot breaks and
    // kept across levels; the map sets it when a level is chosen (up only for the newest). A
    // ruby-gated boss shows only while it is up.
    bool rubyBoxOn = true;
    // The launcher's grade, which picks its skin and so its entrance, idle, frozen and firing
    // animations. It starts at 1 and keeps the grade the last level gave it.
    int cannonGrade = 1;
    // Set once the grace after the fifth fallen ball has run out; it outlives the level, and
    // only a lost level clears it.
    bool continueGraceOver = false;
    // Raised while a dialog or a video covers the field; holds every chain head but the guide
    // ball. The ads service raises it from whatever scene shows the video, and a level's start
    // lowers it, so it belongs to the run rather than to one level.
    bool fieldPaused = false;
    SystemActions system;
    RunServices services;
    // Set while a scene change that a button or key asked for is under way: the requester
    // lives until its scene is replaced, which is exactly how long the change is pending.
    std::weak_ptr<const void> sceneChange;
    // A message for the toast of the next scene (see Toast::ShowOnNextScene).
    std::string toastForNextScene;
    ServiceHooks hooks;

    static RunState& Of(Engine& engine) { return engine.RunValue<RunState>(); }
};
