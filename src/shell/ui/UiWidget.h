#pragma once
#include "platform/Vec3.h"
#include "shell/ui/UiElement.h"
#include "shell/ui/UiLayers.h"

// An interface element with a rectangle: `size` in world units before the object's scale,
// centred on the object. The layer decides both what is drawn on top and who gets the pointer.
class UiWidget : public UiElement {
public:
    Vec3 size{1, 1, 0};
    int layer = UiLayers::kHud;

    bool HitTest(Vec3 world) const override;
    int PointerLayer() const override { return layer; }
    // The rectangle's size on screen, after the scale of the object and its parents.
    Vec3 WorldSize() const;
};
