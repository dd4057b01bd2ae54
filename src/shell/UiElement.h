#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

// An interface element that catches the pointer (buttons, panels). The launcher asks whether
// the pointer is over any of them before it fires.
class UiElement : public Component {
public:
    // Whether a world point lies on this element.
    virtual bool HitTest(Vec3 world) const = 0;
    // Elements that only decorate can opt out of catching the pointer.
    bool blocksPointer = true;
};
