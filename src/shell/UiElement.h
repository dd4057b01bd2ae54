#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"
#include "shell/UiLayers.h"

// An interface element that catches the pointer (buttons, panels). The launcher asks whether
// the pointer is over any of them before it fires.
class UiElement : public Component {
public:
    // Whether a world point lies on this element.
    virtual bool HitTest(Vec3 world) const = 0;
    // The layer it is drawn in: the higher one gets the pointer.
    virtual int PointerLayer() const { return UiLayers::kHud; }
    bool IsPointerTarget() const final { return true; }
    // Whether it takes the pointer now: it blocks it, is enabled and shown, and stays.
    bool CatchesPointer() const;
    // Elements that only decorate can opt out of catching the pointer.
    bool blocksPointer = true;
};
