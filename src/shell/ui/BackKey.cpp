#include "shell/ui/BackKey.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "shell/ui/BackKeyScreen.h"

BackKey::State& BackKey::StateOf(Engine& engine) {
    return engine.RunValue<State>();
}

void BackKey::AddScreen(const Component& owner, BackKeyScreen& screen) {
    RemoveScreen(owner, screen);
    StateOf(owner.engine()).screens.push_back({&screen, owner.LifeToken()});
}

void BackKey::RemoveScreen(const Component& owner, const BackKeyScreen& screen) {
    std::erase_if(StateOf(owner.engine()).screens,
                  [&](const Entry& e) { return e.screen == &screen || e.life.expired(); });
}

void BackKey::SetFieldTakesCancel(Engine& engine, std::function<bool()> takes) {
    StateOf(engine).fieldTakesCancel = std::move(takes);
}

bool BackKey::CancelMeansBack(Engine& engine) {
    const std::function<bool()>& fieldTakesCancel = StateOf(engine).fieldTakesCancel;
    return AnyScreenUp(engine) || !fieldTakesCancel || !fieldTakesCancel();
}

bool BackKey::RawPress(Engine& engine) {
    const Input& in = engine.input();
    return in.BackPressedThisStep() ||
           (in.ActionPressedThisStep(Action::Cancel) && CancelMeansBack(engine));
}

bool BackKey::Pressed(Engine& engine) {
    return RawPress(engine) && !TakenByScreen(engine);
}

bool BackKey::Unhandled(Engine& engine) {
    return Pressed(engine) && StateOf(engine).handledFrame != engine.frame();
}

void BackKey::MarkHandled(Engine& engine) {
    StateOf(engine).handledFrame = engine.frame();
}

bool BackKey::TakenByScreen(Engine& engine) {
    State& state = StateOf(engine);
    // Decided before the dispatch below, while the screens are as they were at the press.
    if (state.dispatchedFrame == engine.frame()) return state.dispatchTaken;
    if (!RawPress(engine)) return false;
    // Decided once per press: a screen that closes, or one that opens because of the press,
    // must not change who had it for the readers that come later in the step.
    state.dispatchedFrame = engine.frame();
    BackKeyScreen* top = Topmost(engine);
    state.dispatchTaken = top != nullptr;
    if (top) top->OnBackKey();
    return state.dispatchTaken;
}

BackKeyScreen* BackKey::Topmost(Engine& engine) {
    BackKeyScreen* top = nullptr;
    int topLayer = 0;
    for (const Entry& e : StateOf(engine).screens) {
        if (e.life.expired() || !e.screen->BackKeyScreenUp()) continue;
        int layer = e.screen->BackKeyScreenLayer();
        if (!top || layer >= topLayer) {
            top = e.screen;
            topLayer = layer;
        }
    }
    return top;
}
