#pragma once
#include <memory>
#include <string>

#include "platform/Input.h"

struct SDL_Window;
union SDL_Event;

// The game's window: owns SDL's video and event subsystems, turns SDL events into Input and
// tells the app when the player wants to quit or the game went to the background.
class SdlWindow {
public:
    struct Options {
        std::string title = "Chainshot";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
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
    bool fullscreen() const { return fullscreen_; }

    SDL_Window* handle() const { return window_; }
    int DrawableWidth() const;
    int DrawableHeight() const;

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    void HandleKey(const SDL_Event& event, Input& input);
    void HandleWindowEvent(const SDL_Event& event);
    float PixelScaleX() const;
    float PixelScaleY() const;

    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool reportedPaused_ = false;
};
