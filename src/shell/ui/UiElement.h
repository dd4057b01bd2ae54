#pragma once
#include "platform/Component.h"
#include "platform/PointerTarget.h"
#include "platform/Vec3.h"
#include "shell/ui/UiLayers.h"

// An interface element that catches the pointer (buttons, panels). The launcher asks whether
// the pointer is over any of them before it fires. These are the game's only pointer targets.
class UiElement : public Component, public PointerTarget {
public:
    PointerTarget* AsPointerTarget() final { return this; }
    // It blocks the pointer, is enabled and shown, and is not on its way out.
    bool CatchesPointer() const override;
    int PointerLayer() const override { return UiLayers::kHud; }
    // Elements that only decorate can opt out of catching the pointer.
    bool blocksPointer = true;
};
