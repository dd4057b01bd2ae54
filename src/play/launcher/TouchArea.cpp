#include "play/launcher/TouchArea.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"

TouchArea* TouchArea::In(const Scene& scene) {
    return scene.FindComponent<TouchArea>();
}

bool TouchArea::Contains(Vec3 world) const {
    Vec3 d = world - object().Position();
    d.z = 0;
    return d.SqrLength() <= radius * radius;
}

void TouchArea::Poll() {
    Engine& e = engine();
    if (polledFrame_ == e.frame()) return;
    polledFrame_ = e.frame();
    const Input& in = e.input();
    Vec3 at = e.camera().ScreenToWorld(in.PointerX(), in.PointerY());
    if (in.PointerPressedThisStep() && Contains(at)) {
        pressedHere_ = true;
        if (onPress) onPress();
    } else if (pressedHere_ && in.PointerHeld()) {
        if (onDrag) onDrag();
    }
    // A release ends a press that began here wherever the pointer is now; it is a click only
    // when it also ends on the area.
    if (pressedHere_ && in.PointerReleasedThisStep()) {
        pressedHere_ = false;
        if (onRelease) onRelease();
        if (Contains(at) && onPointerClick) onPointerClick(TouchEvent{at});
    }
}
