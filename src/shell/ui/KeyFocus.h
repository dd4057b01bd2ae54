#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

class UiButton;
class UiSlider;
class UiWidget;

// Lets the keys and a gamepad use the buttons of a screen: the arrows (or d-pad, or stick)
// move a visible focus to the nearest button that way, Enter, space or A presses it, and Enter
// with no focus shown presses the screen's main button. A focused slider takes left and right
// itself, a step per press and steadily while held. Over a dialog only the dialog's buttons and
// sliders take part, so the map under it is out of reach. The focus shows once a key is used
// and hides when the mouse moves again.
class KeyFocus : public Component {
public:
    // In a level the arrows aim the launcher: the focus then works only over a dialog.
    bool onlyOverDialogs = false;

    void Update() override;
    void Draw(DrawList& out) const override;

    UiWidget* Focused() const;
    bool Shown() const { return shown_; }

private:
    std::vector<UiWidget*> Candidates() const;
    static UiButton* Main(const std::vector<UiWidget*>& candidates);
    static UiWidget* Nearest(const std::vector<UiWidget*>& candidates, const UiWidget& from,
                             Vec3 direction);
    void ScrollIntoView(const UiWidget& widget);
    // Left and right on a focused slider; true when they were its.
    bool SlideWithKeys(UiSlider& slider);

    Ref<UiWidget> focused_;
    bool shown_ = false;
    float lastPointerX_ = 0, lastPointerY_ = 0;
};
