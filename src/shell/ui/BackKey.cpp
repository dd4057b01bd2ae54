#include "shell/ui/BackKey.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "shell/ui/BackKeyScreen.h"

void BackKey::AddScreen(const Component& owner, BackKeyScreen& screen) {
    RemoveScreen(screen);
    screens_.push_back({&owner.engine(), &screen, owner.LifeToken()});
}

void BackKey::RemoveScreen(const BackKeyScreen& screen) {
    std::erase_if(screens_,
                  [&](const Entry& e) { return e.screen == &screen || e.life.expired(); });
}

bool BackKey::CancelMeansBack(const Engine& engine) {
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
    return Pressed(engine) &&
           !(handledEngine_ == engine.Serial() && handledFrame_ == engine.frame());
}

void BackKey::MarkHandled(Engine& engine) {
    handledEngine_ = engine.Serial();
    handledFrame_ = engine.frame();
}

bool BackKey::TakenByScreen(Engine& engine) {
    // Decided before the dispatch below, while the screens are as they were at the press.
    if (dispatchedEngine_ == engine.Serial() && dispatchedFrame_ == engine.frame()) {
        return dispatchTaken_;
    }
    if (!RawPress(engine)) return false;
    // Decided once per press: a screen that closes, or one that opens because of the press,
    // must not change who had it for the readers that come later in the step.
    dispatchedEngine_ = engine.Serial();
    dispatchedFrame_ = engine.frame();
    BackKeyScreen* top = Topmost(engine);
    dispatchTaken_ = top != nullptr;
    if (top) top->OnBackKey();
    return dispatchTaken_;
}

BackKeyScreen* BackKey::Topmost(const Engine& engine) {
    BackKeyScreen* top = nullptr;
    int topLayer = 0;
    for (const Entry& e : screens_) {
        if (e.engine != &engine || e.life.expired() || !e.screen->BackKeyScreenUp()) continue;
        int layer = e.screen->BackKeyScreenLayer();
        if (!top || layer >= topLayer) {
            top = e.screen;
            topLayer = layer;
        }
    }
    return top;
}
