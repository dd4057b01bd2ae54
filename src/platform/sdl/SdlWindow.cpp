#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/Log.h"

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string* error) {
    auto fail = [error](const std::string& what) {
        std::string reason = what + ": " + SDL_GetError();
        Log::Error(reason);
        if (error) *error = reason;
        return nullptr;
    };
    // Audio is started on its own by SdlAudio: a machine without sound must still play.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail("Cannot start SDL video");
    }
    // Linear filtering: art is drawn at twice its screen size and scaled down.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("Cannot open the window");
    }
    std::unique_ptr<SdlWindow> result(new SdlWindow(window));
    result->fullscreen_ = options.fullscreen;
    return result;
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w;
}

int SdlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return h;
}

float SdlWindow::PixelScaleX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(DrawableWidth()) / static_cast<float>(w) : 1.f;
}

float SdlWindow::PixelScaleY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 ? static_cast<float>(DrawableHeight()) / static_cast<float>(h) : 1.f;
}

void SdlWindow::ToggleFullscreen() {
    bool want = !fullscreen_;
    // Desktop fullscreen keeps the display mode, so switching is instant and safe.
    if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = want;
}

void SdlWindow::HandleKey(const SDL_Event& event, Input& input) {
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        input.BackPressed();
        return;
    }
    // Holding the key must not flicker between modes.
    if (event.key.repeat) return;
    bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
    if (key.sym == SDLK_F11 || altEnter) ToggleFullscreen();
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            break;
    }
}

SdlWindow::Events SdlWindow::PumpEvents(Input& input) {
    Events events;
    const float sx = PixelScaleX();
    const float sy = PixelScaleY();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                minimised_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised_ = false;
                break;
            case SDL_KEYDOWN:
                HandleKey(e, input);
                break;
            case SDL_MOUSEMOTION:
                input.PointerMoved(static_cast<float>(e.motion.x) * sx,
                                   static_cast<float>(e.motion.y) * sy);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.PointerDown(static_cast<float>(e.button.x) * sx,
                                      static_cast<float>(e.button.y) * sy);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    input.PointerUp(static_cast<float>(e.button.x) * sx,
                                    static_cast<float>(e.button.y) * sy);
                }
                break;
            case SDL_MOUSEWHEEL: {
                float amount = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
                input.Wheel(amount);
                break;
            }
            default:
                break;
        }
    }
    bool paused = minimised_ || !focused_;
    events.paused = paused;
    events.pauseChanged = paused != reportedPaused_;
    reportedPaused_ = paused;
    return events;
}
