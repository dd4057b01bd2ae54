#include "shell/navigation/MapScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/PointerRouter.h"
#include "shell/ui/UiElement.h"

// What the camera shows, which on wide screens is more than the design width.
float MapScroll::VisibleHalfWidth() const {
    return engine().camera().HalfWidth();
}

bool MapScroll::IsInContent(const Object& o) const {
    for (const Object* a = &o; a; a = a->Parent()) {
        if (a == &object()) return true;
    }
    return false;
}

float MapScroll::MaxOffset() const {
    return std::max(0.f, contentWidth - 2 * VisibleHalfWidth());
}

void MapScroll::SetOffset(float value) {
    offset = std::clamp(value, 0.f, MaxOffset());
    Place();
}

void MapScroll::Place() {
    object().localPosition.x = -VisibleHalfWidth() - offset;
}

void MapScroll::Update() {
    Input& input = engine().input();
    Vec3 p = engine().camera().ScreenToWorld(input.PointerX(), input.PointerY());
    if (input.PointerPressedThisStep()) {
        // Presses on the content (its level buttons or the empty map) scroll it; presses on
        // the header or a dialog are theirs.
        UiElement* top = PointerRouter::TopmostAt(scene(), p);
        tracking_ = !top || IsInContent(top->object());
        dragging_ = false;
        pressX_ = lastX_ = p.x;
        pressOffset_ = offset;
        velocity_ = 0;
    }
    if (tracking_ && input.PointerHeld()) {
        if (!dragging_ && std::fabs(p.x - pressX_) > kDragThreshold) {
            dragging_ = true;
            PointerRouter::CancelPress(engine());
        }
        if (dragging_) {
            velocity_ = (lastX_ - p.x) / Engine::kDeltaTime;
            SetOffset(pressOffset_ + (pressX_ - p.x));
        }
        lastX_ = p.x;
    } else {
        tracking_ = dragging_ = false;
        if (float wheel = input.WheelThisStep(); wheel != 0) {
            velocity_ = 0;
            SetOffset(offset - wheel * kWheelStep);
        } else if (std::fabs(velocity_) > 0.05f) {
            SetOffset(offset + velocity_ * Engine::kDeltaTime);
            velocity_ *= std::exp(-kGlideDamping * Engine::kDeltaTime);
            if (offset <= 0 || offset >= MaxOffset()) velocity_ = 0;
        } else {
            velocity_ = 0;
            Place();  // follows the camera when the window is resized
        }
    }
}
