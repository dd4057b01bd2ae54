/*
 * Opens an SDL window and turns SDL's event queue into calls on an Input. Open builds the object,
 * and PumpEvents then drains the queue, passing keys, pads and window changes to their handlers
 * and pointer events straight on. Keys and buttons are looked up by name to find their Action,
 * while stick travel is first reduced to a direction. Pads live in a map keyed by SDL instance id,
 * with the actions they hold, so unplugging one can release them. The window handlers only set
 * flags, from which PumpEvents works out the pause state once the queue is empty.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

namespace {
// Stick travel (of 32767) that counts as a push, and the smaller travel that lets go of it,
// so a stick resting near the edge does not chatter.
constexpr int kStickPush = 16000;
constexpr int kStickRelease = 9000;

// The binding name of a key: SDL's own name in lower case ("left", "space", "return", "a").
std::string KeyName(SDL_Keycode sym) {
    std::string name = SDL_GetKeyName(sym);
    for (char& c : name) {
        // std::tolower is undefined for negative values, and char may be signed, so bytes of
        // non-ASCII key names go through unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // SDL calls this key "Keypad Enter", so a binding for it is written "enter"; the main key
    // keeps the name "return".
    if (sym == SDLK_KP_ENTER) name = "enter";
    return name;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string* error) {
    // Logs the failure, fills `error` if the caller gave one, and returns the null that Open hands
    // back.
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
    // On Android the back button then arrives as the key SDLK_AC_BACK, which HandleKey treats like
    // Escape, instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        // No SdlWindow exists yet whose destructor could do this, so the subsystems started above
        // are stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("Cannot open the window");
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on the destructor
    // owns the cleanup.
    std::unique_ptr<SdlWindow> result(new SdlWindow(window));
    result->fullscreen_ = options.fullscreen;
    // Pads are a bonus: without the subsystem the mouse and keys still play. Pads already
    // plugged in arrive as "added" events like those plugged in later.
    result->padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!result->padsStarted_) Log::Info(std::string("No gamepads: ") + SDL_GetError());
    return result;
}

// Teardown runs in reverse of Open: controllers close while their subsystem is still up, and the
// window goes before video stops. The pad subsystem is stopped only if it started, as SDL counts
// starts and stops.
SdlWindow::~SdlWindow() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad.controller);
    }
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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

// Pixels per window unit across: a window 1280 units wide with 2560 drawable pixels gives 2. A
// width of zero gives 1, which avoids dividing by it.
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
    // Changed only after SDL accepted the switch, so a failed attempt leaves fullscreen() true to
    // the window and the next toggle tries the same mode again.
    fullscreen_ = want;
}

void SdlWindow::Place(const WindowPlacement& wanted) {
    std::vector<WindowPlacement> screens;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        // The usable part: a window under the task bar could not be grabbed to move it.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
            screens.push_back({r.x, r.y, r.w, r.h});
        }
    }
    // Without a screen to check against, a stored place could be anywhere: keep the default.
    if (screens.empty()) return;
    const WindowPlacement fitted = WindowPlacement::FitOnScreens(wanted, screens);
    // Size and position are in window units, not drawable pixels, matching what WindowedPlacement
    // reads, so a placement taken there can be passed back here.
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    SDL_SetWindowPosition(window_, fitted.x, fitted.y);
}

void SdlWindow::Show() {
    SDL_ShowWindow(window_);
}

std::optional<WindowPlacement> SdlWindow::WindowedPlacement() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test also
    // catches the desktop fullscreen used here.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) {
        return std::nullopt;
    }
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

void SdlWindow::HandleKey(const SDL_Event& event, Input& input) {
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        input.BackPressed();
        return;
    }
    // Holding the key must not flicker between modes, nor press an action again: the game
    // times a held action itself.
    if (event.key.repeat) return;
    // Must be tested before the binding lookup, or Alt+Enter would also press whatever action
    // "return" or "enter" is bound to.
    bool altEnter = (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
    if (key.sym == SDLK_F11 || altEnter) {
        ToggleFullscreen();
        return;
    }
    if (auto action = ActionForKey(KeyName(key.sym))) input.ActionDown(*action);
}

void SdlWindow::HandleKeyUp(const SDL_Event& event, Input& input) {
    SDL_Keycode sym = event.key.keysym.sym;
    if (sym == SDLK_ESCAPE) return;  // the back key acts on its press alone
    if (auto action = ActionForKey(KeyName(sym))) input.ActionUp(*action);
}

// `deviceIndex` is a position in SDL's current device list and shifts as devices come and go.
// Later events name the pad by its instance id, so that is the map key.
void SdlWindow::OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Error(std::string("Cannot open a gamepad: ") + SDL_GetError());
        return;
    }
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.count(id)) {
        // Reported twice (at start and as added): keep the first handle.
        SDL_GameControllerClose(controller);
        return;
    }
    pads_[id].controller = controller;
    Log::Info(std::string("Gamepad connected: ") + SDL_GameControllerName(controller));
}

void SdlWindow::ClosePad(int instanceId, Input& input) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    // Whatever it held lets go, or the launcher would keep turning after the pad is gone.
    for (Action held : it->second.held) {
        input.ActionUp(held);
    }
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

// Passes on changes only: a press of an action already in `held`, or a release of one not in it,
// does nothing. Buttons and the stick share this list, so Input sees one press per action from a
// pad.
void SdlWindow::PadAction(Pad& pad, Action action, bool down, Input& input) {
    auto held = std::find(pad.held.begin(), pad.held.end(), action);
    if (down && held == pad.held.end()) {
        pad.held.push_back(action);
        input.ActionDown(action);
    } else if (!down && held != pad.held.end()) {
        pad.held.erase(held);
        input.ActionUp(action);
    }
}

// Turns one axis into at most one held direction, with `current` being the pad's stickX or stickY.
// Between the two thresholds the old direction stands: 17000 presses `positive`, 12000 keeps it,
// 8000 lets go.
void SdlWindow::StickAxis(Pad& pad, std::optional<Action>& current, Action negative,
                          Action positive, int value, Input& input) {
    std::optional<Action> want = current;
    if (value <= -kStickPush) want = negative;
    if (value >= kStickPush) want = positive;
    if (value > -kStickRelease && value < kStickRelease) want.reset();
    if (want == current) return;
    // A fast flick from 20000 to -20000 can skip the centre, so the old direction is released
    // before the opposite one is pressed.
    if (current) PadAction(pad, *current, false, input);
    if (want) PadAction(pad, *want, true, input);
    current = want;
}

void SdlWindow::HandlePad(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Unlike the added event, whose `which` is a device index, the removed event carries
            // the instance id, which is what ClosePad looks up.
            ClosePad(event.cdevice.which, input);
            return;
        default:
            break;
    }
    int id = event.type == SDL_CONTROLLERAXISMOTION ? event.caxis.which : event.cbutton.which;
    auto it = pads_.find(id);
    // Drops events from devices OpenPad did not accept or that are already closed.
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            StickAxis(pad, pad.stickX, Action::Left, Action::Right, event.caxis.value, input);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            // SDL's vertical axis grows downwards, so negative values mean Up.
            StickAxis(pad, pad.stickY, Action::Up, Action::Down, event.caxis.value, input);
        }
        return;
    }
    const char* name = SDL_GameControllerGetStringForButton(
        static_cast<SDL_GameControllerButton>(event.cbutton.button));
    auto action = name ? ActionForPadButton(name) : std::nullopt;
    if (action) PadAction(pad, *action, event.type == SDL_CONTROLLERBUTTONDOWN, input);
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
        // A minimised window can come back straight to maximised, so this ends the minimised state
        // as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        default:
            break;
    }
}

// Empties the queue before judging the pause, so focus lost and regained within one call reports
// no change. The pointer scale is read once, ahead of the loop, and serves all the events of the
// call.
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
                // Going to the background on a mobile system shares the flag with minimising, so
                // both pause the game the same way.
                minimised_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised_ = false;
                break;
            case SDL_KEYDOWN:
                HandleKey(e, input);
                break;
            case SDL_KEYUP:
                HandleKeyUp(e, input);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERAXISMOTION:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                HandlePad(e, input);
                break;
            case SDL_MOUSEMOTION:
                // SDL reports the mouse in window units; at a scale of 2, x = 100 becomes pixel
                // 200.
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
                // With "natural" scrolling SDL reports the direction reversed; negating it gives
                // Input the same sign for either setting.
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
    // Compared with what the last call returned, not with the last event. The stored value starts
    // as false, so a first call that finds the game already paused reports a change.
    events.pauseChanged = paused != reportedPaused_;
    reportedPaused_ = paused;
    return events;
}
