#include "shell/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/MapScroll.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiSlider.h"

namespace {
// A held arrow moves once, then again after a pause, then steadily, as text fields do.
constexpr int kRepeatDelaySteps = 24;
constexpr int kRepeatEverySteps = 8;
// Sideways distance counts more than distance ahead, so the focus keeps to its row.
constexpr float kSidewaysWeight = 2.f;
// Over the button and its panel, which share its layer.
constexpr int kRingAbove = 5;

bool Repeats(int heldSteps, int every = kRepeatEverySteps) {
    if (heldSteps == 1) return true;
    return heldSteps > kRepeatDelaySteps && (heldSteps - kRepeatDelaySteps) % every == 0;
}

bool Reachable(const UiWidget* widget) {
    if (const auto* button = dynamic_cast<const UiButton*>(widget)) return button->interactable;
    return dynamic_cast<const UiSlider*>(widget) != nullptr;
}
}  // namespace

std::vector<UiWidget*> KeyFocus::Candidates() const {
    std::vector<UiWidget*> all;
    int top = 0;
    for (const PointerTargets::Entry& e : scene().pointerTargets().Entries()) {
        auto* widget = dynamic_cast<UiWidget*>(e.component);
        if (!Reachable(widget) || !e.target->CatchesPointer()) continue;
        top = all.empty() ? widget->layer : std::max(top, widget->layer);
        all.push_back(widget);
    }
    // A dialog's buttons are the only ones it leaves in reach.
    if (top >= UiLayers::kDialog) {
        std::erase_if(all, [](const UiWidget* w) { return w->layer < UiLayers::kDialog; });
    }
    return all;
}

UiButton* KeyFocus::Main(const std::vector<UiWidget*>& candidates) {
    UiButton* first = nullptr;
    for (UiWidget* w : candidates) {
        auto* button = dynamic_cast<UiButton*>(w);
        if (button && button->mainButton) return button;
        if (!first) first = button;
    }
    return first;
}

UiWidget* KeyFocus::Nearest(const std::vector<UiWidget*>& candidates, const UiWidget& from,
                            Vec3 direction) {
    const Vec3 origin = from.object().Position();
    UiWidget* best = nullptr;
    float bestScore = 0;
    for (UiWidget* b : candidates) {
        if (b == &from) continue;
        Vec3 d = b->object().Position() - origin;
        float ahead = d.x * direction.x + d.y * direction.y;
        if (ahead <= 0.01f) continue;
        float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        float score = ahead + kSidewaysWeight * sideways;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

UiWidget* KeyFocus::Focused() const {
    return focused_.Get();
}

bool KeyFocus::SlideWithKeys(UiSlider& slider) {
    Input& in = engine().input();
    bool took = false;
    for (auto [action, steps] : {std::pair{Action::Left, -1}, std::pair{Action::Right, 1}}) {
        const int held = in.ActionHeldStepsEvenIfSpent(action);
        if (held == 0) continue;
        took = true;
        in.ConsumeAction(action);
        // A tap is one percent; held, the knob runs a percent a step after the pause.
        if (Repeats(held, 1)) slider.Nudge(steps);
    }
    return took;
}

void KeyFocus::ScrollIntoView(const UiWidget& button) {
    MapScroll* scroll = scene().FindComponent<MapScroll>();
    if (!scroll) return;
    float x = button.object().Position().x;
    float half = engine().camera().HalfWidth() - button.WorldSize().x;
    if (x > half) scroll->SetOffset(scroll->offset + (x - half));
    if (x < -half) scroll->SetOffset(scroll->offset + (x + half));
}

void KeyFocus::Update() {
    Input& in = engine().input();
    if (in.PointerX() != lastPointerX_ || in.PointerY() != lastPointerY_) {
        // The mouse is back in use: no ring where it is not looking.
        lastPointerX_ = in.PointerX();
        lastPointerY_ = in.PointerY();
        shown_ = false;
    }
    const DialogController* dialogs = DialogController::In(scene());
    if (onlyOverDialogs && !(dialogs && dialogs->IsDialogShowing())) {
        shown_ = false;
        return;
    }
    std::vector<UiWidget*> candidates = Candidates();
    UiWidget* focus = focused_.Get();
    if (focus && std::find(candidates.begin(), candidates.end(), focus) == candidates.end()) {
        focus = nullptr;  // its dialog closed, or one opened over it
    }
    if (!focus) focus = Main(candidates);
    focused_ = focus;
    if (!focus) return;
    auto* slider = dynamic_cast<UiSlider*>(focus);
    const bool slid = shown_ && slider && SlideWithKeys(*slider);

    struct Move {
        Action action;
        Vec3 direction;
    };
    for (Move m : {Move{Action::Left, {-1, 0, 0}}, Move{Action::Right, {1, 0, 0}},
                   Move{Action::Up, {0, 1, 0}}, Move{Action::Down, {0, -1, 0}}}) {
        const bool sideways = m.direction.x != 0;
        if (slid && sideways) continue;
        // The focus spends the arrows it reads, so it times their hold past that.
        if (!Repeats(in.ActionHeldStepsEvenIfSpent(m.action))) continue;
        in.ConsumeAction(m.action);
        // The first key shows where the focus is; the next ones move it.
        if (shown_) {
            if (UiWidget* next = Nearest(candidates, *focus, m.direction)) focus = next;
        }
        shown_ = true;
        focused_ = focus;
        ScrollIntoView(*focus);
    }
    for (Action press : {Action::Confirm, Action::Fire}) {
        if (!in.ActionPressedThisStep(press)) continue;
        in.ConsumeAction(press);
        // Enter with no focus shown answers with the main button; space and A show it first.
        if (!shown_ && press == Action::Fire) {
            shown_ = true;
            ScrollIntoView(*focus);
            continue;
        }
        // A slider has nothing to press: Enter still answers with the main button.
        auto* button = dynamic_cast<UiButton*>(focus);
        if (!button && press == Action::Confirm) button = Main(candidates);
        if (button) button->Click();
        return;
    }
}

void KeyFocus::Draw(DrawList& out) const {
    const UiWidget* focus = focused_.Get();
    if (!shown_ || !focus) return;
    Vec3 size = focus->WorldSize();
    float grow = std::min(size.x, size.y) * 0.12f + 0.04f;
    Vec3 ring{size.x + grow, size.y + grow, 0};
    float radius = std::min(ring.x, ring.y) * 0.3f;
    out.RectOutline(focus->object().Position(), ring, UiPalette::kFocus, 0.06f,
                    focus->layer + kRingAbove, radius);
}
