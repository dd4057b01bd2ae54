#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Vec3.h"

class Camera;
class Engine;

// Replays a script of timed player input, for tests and for looking at screens as a player
// would. One command a line; '#' starts a comment. Coordinates are design pixels of the
// 1136 x 640 design area, x to the right and y down from its top-left corner:
//
//   wait SECONDS        let game time run
//   down X Y            press the pointer           move X Y   move it
//   up X Y              release it                  click X Y  press, one step, release
//   back                the back key                wheel N    mouse wheel notches (+ = up)
//   key NAME [SECONDS]  press a key, hold it (one step by default), release it
//   pad BUTTON [SECONDS]  the same for a gamepad button
//   screenshot NAME     save a picture named NAME (letters, digits, '-', '_', '.')
class ScriptPlayer {
public:
    struct Command {
        enum class Kind { Wait, Down, Move, Up, Click, Back, Wheel, Key, Screenshot };
        Kind kind = Kind::Wait;
        float x = 0, y = 0;
        float value = 0;               // seconds or wheel notches
        std::string name;              // screenshot
        Action action = Action::Fire;  // key or pad
        int line = 0;
    };
    struct ParseResult {
        std::vector<Command> commands;
        std::string error;  // "FILE:LINE: reason"; empty when the script made sense
    };

    static ParseResult Parse(const std::string& text, const std::string& origin = "script");
    static ParseResult Load(const std::string& path);

    explicit ScriptPlayer(std::vector<Command> commands) : commands_(std::move(commands)) {}

    // Asked to save the frame shown now under `name`; the app decides the folder.
    std::function<void(const std::string& name)> onScreenshot;

    // Feeds the input that is due; call once before every Engine::Step.
    void BeforeStep(Engine& engine);
    bool Finished() const {
        return next_ >= commands_.size() && !releasePending_ && !heldAction_ && waitSteps_ == 0;
    }

    // A design-pixel point as window pixels, through the engine's camera.
    static Vec3 DesignToScreen(const Camera& camera, float x, float y);

private:
    std::vector<Command> commands_;
    size_t next_ = 0;
    int waitSteps_ = 0;
    bool releasePending_ = false;
    Vec3 releaseAt_;
    // A key held by the script, let go when its wait ends.
    std::optional<Action> heldAction_;
};
