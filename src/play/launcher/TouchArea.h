#pragma once
#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Vec3.h"

// What a pointer event tells its listener.
struct TouchEvent {
    Vec3 worldPosition;
};

// A touch area on a scene object: a circle of `radius` around the object. It turns the
// engine's pointer into press, release, drag and click callbacks for that area; an empty
// callback is skipped. Its world position is where boss weapons aim at the launcher.
class TouchArea : public Component {
public:
    // The scene's touch area, the launcher's, or null in a scene without one.
    static TouchArea* In(const Scene& scene);

    float radius = 0.5f;
    std::function<void(const TouchEvent&)> onPointerClick;
    std::function<void()> onPress, onRelease, onDrag;

    bool Contains(Vec3 world) const;
    // Handles this step's pointer once, however often it is called, so a listener that must
    // see the events before its own per-frame check can ask for them first.
    void Poll();

    void Update() override { Poll(); }

private:
    int64_t polledFrame_ = -1;
    bool pressedHere_ = false;
};
