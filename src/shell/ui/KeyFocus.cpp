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

namespace {
// A held arrow moves once, then again after a pause, then steadily, as text fields do.
constexpr int kRepeatDelaySteps = 24;
constexpr int kRepeatEverySteps = 8;
// Sideways distance counts more than distance ahead, so the focus keeps to its row.
constexpr float kSidewaysWeight = 2.f;
// Over the button and its panel, which share its layer.
constexpr int kRingAbove = 5;

bool Repeats(int heldSteps) {
    if (heldSteps == 1) return true;
    return heldSteps > kRepeatDelaySteps &&
           (heldSteps - kRepeatDelaySteps) % kRepeatEverySteps == 0;
}
}  // namespace

std::vector<UiButton*> KeyFocus::Candidates() const {
    std::vector<UiButton*> all;
    int top = 0;
    for (const PointerTargets::Entry& e : scene().pointerTargets().Entries()) {
        auto* button = dynamic_cast<UiButton*>(e.component);
        if (!button || !button->interactable || !e.target->CatchesPointer()) continue;
        top = all.empty() ? button->layer : std::max(top, button->layer);
        all.push_back(button);
    }
    // A dialog's buttons are the only ones it leaves in reach.
    if (top >= UiLayers::kDialog) {
        std::erase_if(all, [](const UiButton* b) { return b->layer < UiLayers::kDialog; });
    }
    return all;
}

UiButton* KeyFocus::Main(const std::vector<UiButton*>& candidates) {
    for (UiButton* b : candidates) {
        if (b->mainButton) return b;
    }
    return candidates.empty() ? nullptr : candidates.front();
}

UiButton* KeyFocus::Nearest(const std::vector<UiButton*>& candidates, const UiButton& from,
                            Vec3 direction) {
    const Vec3 origin = from.object().Position();
    UiButton* best = nullptr;
    float bestScore = 0;
    for (UiButton* b : candidates) {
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

UiButton* KeyFocus::Focused() const {
    return focused_.Get();
}

void KeyFocus::ScrollIntoView(const UiButton& button) {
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
    if (onlyOverDialogs &&
        !(DialogController::instance && DialogController::instance->IsDialogShowing())) {
        shown_ = false;
        return;
    }
    std::vector<UiButton*> candidates = Candidates();
    UiButton* focus = focused_.Get();
    if (focus && std::find(candidates.begin(), candidates.end(), focus) == candidates.end()) {
        focus = nullptr;  // its dialog closed, or one opened over it
    }
    if (!focus) focus = Main(candidates);
    focused_ = focus;
    if (!focus) return;

    struct Move {
        Action action;
        Vec3 direction;
    };
    for (Move m : {Move{Action::Left, {-1, 0, 0}}, Move{Action::Right, {1, 0, 0}},
                   Move{Action::Up, {0, 1, 0}}, Move{Action::Down, {0, -1, 0}}}) {
        if (!Repeats(in.ActionHeldSteps(m.action))) continue;
        in.ConsumeAction(m.action);
        // The first key shows where the focus is; the next ones move it.
        if (shown_) {
            if (UiButton* next = Nearest(candidates, *focus, m.direction)) focus = next;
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
        focus->Click();
        return;
    }
}

void KeyFocus::Draw(DrawList& out) const {
    const UiButton* focus = focused_.Get();
    if (!shown_ || !focus) return;
    Vec3 size = focus->WorldSize();
    float grow = std::min(size.x, size.y) * 0.12f + 0.04f;
    Vec3 ring{size.x + grow, size.y + grow, 0};
    float radius = std::min(ring.x, ring.y) * 0.3f;
    out.RectOutline(focus->object().Position(), ring, UiPalette::kFocus, 0.06f,
                    focus->layer + kRingAbove, radius);
}
