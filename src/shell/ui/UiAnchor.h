#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

// Keeps an interface group at a screen edge or corner, whatever the window's shape: `anchor`
// is in half extents of what the camera shows (-1 left/bottom, 0 centre, 1 right/top) and
// `offset` is added in world units.
class UiAnchor : public Component {
public:
    Vec3 anchor;
    Vec3 offset;

    void Awake() override { Place(); }
    void Update() override { Place(); }
    void Place();
};
