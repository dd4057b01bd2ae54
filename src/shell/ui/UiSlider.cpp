/*
 * Keeps the value as a whole step from 0 to 100 and maps the pointer's x to it during a drag.
 * Drags and Nudge go through MoveTo, which clamps and notifies, while SetValue writes the step
 * silently. Update tracks whether the press still belongs to the slider, and Draw places the fill
 * and knob from the step.
 */
#include "shell/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiPalette.h"

void UiSlider::SetValue(float value) {
    // NaN or infinity keeps the old step, as rounding them to an integer has no reliable result.
    if (!std::isfinite(value)) return;
    step_ = std::clamp(static_cast<int>(std::lround(value * kSteps)), 0, kSteps);
}

void UiSlider::Nudge(int steps) {
    MoveTo(step_ + steps);
}

void UiSlider::MoveTo(int step) {
    step = std::clamp(step, 0, kSteps);
    if (step == step_) return;  // no store write for a drag that stays on its step
    // Stored before the callback, so a handler that reads Value() gets the new step.
    step_ = step;
    if (onChange) onChange(Value());
}

int UiSlider::StepAt(float worldX) const {
    const Vec3 s = WorldSize();
    const float left = object().Position().x - s.x / 2;
    // With width 4 centred at 0, x = 1 gives t = 0.75 and step 75; zero width gives step 0.
    const float t = s.x > 0 ? (worldX - left) / s.x : 0;
    return std::clamp(static_cast<int>(std::lround(t * kSteps)), 0, kSteps);
}

void UiSlider::Update() {
    Input& input = engine().input();
    const Vec3 p = engine().camera().ScreenToWorld(input.PointerX(), input.PointerY());
    if (input.PointerPressedThisStep() && HitTest(p) &&
        PointerRouter::IsTopmost(scene(), *this, p)) {
        dragging_ = true;
        pressEpoch_ = PointerRouter::PressEpoch(engine());
    }
    // A press taken by something else (the back key closing the dialog) ends the drag.
    if (dragging_ && pressEpoch_ != PointerRouter::PressEpoch(engine())) dragging_ = false;
    if (dragging_) MoveTo(StepAt(p.x));
    // Cleared after the move, so the step with the release still applies its last position.
    if (!input.PointerHeld() || input.PointerReleasedThisStep()) dragging_ = false;
}

void UiSlider::Draw(DrawList& out) const {
    const Vec3 pos = object().Position();
    const Vec3 s = WorldSize();
    const float trackHeight = s.y * 0.28f;
    const float left = pos.x - s.x / 2;
    const float filled = s.x * Value();
    out.Rect(pos, {s.x, trackHeight, 0}, UiPalette::Darker(UiPalette::kPanel, 0.35f), layer,
             trackHeight / 2);
    if (filled > 0) {
        out.Rect({left + filled / 2, pos.y, pos.z}, {filled, trackHeight, 0}, fill, layer,
                 trackHeight / 2);
    }
    // The knob is white with a dark rim, so its place reads without the fill's colour.
    const Vec3 knob{left + filled, pos.y, pos.z};
    const float radius = s.y * 0.42f;
    out.Circle(knob + Vec3(0, -radius * 0.12f, 0), radius, UiPalette::kShadow, layer);
    out.Circle(knob, radius, UiPalette::Darker(fill, 0.45f), layer);
    out.Circle(knob, radius * 0.82f, dragging_ ? UiPalette::kGold : Color(250, 250, 250), layer);
}
