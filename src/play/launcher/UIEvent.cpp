#include "play/launcher/UIEvent.h"

#include "platform/Engine.h"
#include "platform/Object.h"

UIEvent* UIEvent::instance = nullptr;

void UIEvent::Awake() {
    instance = this;
}

void UIEvent::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool UIEvent::Contains(Vec3 world) const {
    Vec3 d = world - object().Position();
    d.z = 0;
    return d.SqrLength() <= radius * radius;
}

void UIEvent::Poll() {
    Engine& e = engine();
    if (polledFrame_ == e.frame()) return;
    polledFrame_ = e.frame();
    const Input& in = e.input();
    Vec3 at = e.camera().ScreenToWorld(in.PointerX(), in.PointerY());
    if (in.PointerPressedThisStep() && Contains(at)) {
        pressedHere_ = true;
        if (onMouseDown) onMouseDown();
    } else if (pressedHere_ && in.PointerHeld()) {
        if (onMouseDrag) onMouseDrag();
    }
    // A release ends a press that began here wherever the pointer is now; it is a click only
    // when it also ends on the area.
    if (pressedHere_ && in.PointerReleasedThisStep()) {
        pressedHere_ = false;
        if (onMouseUp) onMouseUp();
        if (Contains(at) && onPointerClick) onPointerClick(PointerEventData{at});
    }
}
