#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "platform/Input.h"
#include "platform/WindowPlacement.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

// The game's window: owns SDL's video, event and game-controller subsystems, turns SDL events
// (mouse, keys, gamepads plugged in at any time) into Input and tells the app when the player
// wants to quit or the game went to the background.
class SdlWindow {
public:
    struct Options {
        std::string title = "Chainshot";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        // Opened unseen, to be placed before it is first shown.
        bool hidden = false;
    };
    // What happened during one PumpEvents call, beyond the input it fed.
    struct Events {
        bool quitRequested = false;
        bool pauseChanged = false;  // `paused` differs from the previous call
        bool paused = false;        // minimised or without focus
    };

    // Null (with the reason in `error`) when SDL or the window cannot start.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Reads every pending event. Pointer positions reach `input` in drawable pixels, the
    // same pixels the renderer draws, so high-DPI screens aim where the player points.
    Events PumpEvents(Input& input);
    void ToggleFullscreen();
    // Moves and sizes the window to `wanted`, fitted on the screens there are now.
    void Place(const WindowPlacement& wanted);
    void Show();
    // Where the window is and how large, while it is an ordinary window; none while it fills
    // the screen, is maximised or minimised, as that is not a place to come back to.
    std::optional<WindowPlacement> WindowedPlacement() const;
    bool fullscreen() const { return fullscreen_; }

    SDL_Window* handle() const { return window_; }
    int DrawableWidth() const;
    int DrawableHeight() const;

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    void HandleKey(const SDL_Event& event, Input& input);
    void HandleKeyUp(const SDL_Event& event, Input& input);
    void HandlePad(const SDL_Event& event, Input& input);
    // One plugged-in gamepad and the actions it holds down, released if it is unplugged.
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::vector<Action> held;
        // The stick's direction as digital actions, one per axis (none while centred).
        std::optional<Action> stickX, stickY;
    };
    void OpenPad(int deviceIndex);
    void ClosePad(int instanceId, Input& input);
    void PadAction(Pad& pad, Action action, bool down, Input& input);
    void StickAxis(Pad& pad, std::optional<Action>& current, Action negative, Action positive,
                   int value, Input& input);
    void HandleWindowEvent(const SDL_Event& event);
    float PixelScaleX() const;
    float PixelScaleY() const;

    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool reportedPaused_ = false;
    bool padsStarted_ = false;
    std::map<int, Pad> pads_;
};
