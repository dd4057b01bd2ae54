#pragma once
#include <cstdint>

#include "platform/Color.h"
#include "platform/TextureId.h"
#include "shell/core/Multicast.h"
#include "shell/ui/UiWidget.h"

// A pressable button. A click is a press and a release over the same button while it is the
// topmost element under the pointer; one release makes at most one click. It shows hover,
// press and a greyed look when not interactable. Labels and icons are child objects, so the
// press scale moves them with the body.
class UiButton : public UiWidget {
public:
    Color color{44, 178, 170};
    // Drawn tinted by the state colour instead of the rounded body when set.
    TextureId texture;
    float cornerRadius = 0.2f;
    bool interactable = true;
    // What Enter presses on its screen when no button has the keyboard focus, and where the
    // focus starts (the dialog's main answer, the map's newest level).
    bool mainButton = false;
    Multicast<> onClick;

    void Start() override;
    void Update() override;
    void Draw(DrawList& out) const override;

    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    // What a click does, for keys and scripts that act as if the button was clicked.
    void Click() { onClick.Invoke(); }

private:
    Color StateColor() const;

    Vec3 restScale_{1, 1, 1};
    bool hovered_ = false;
    bool pressed_ = false;
    uint64_t pressEpoch_ = 0;
};
