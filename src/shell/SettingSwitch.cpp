/*
 * Shows and flips one on/off value that it reaches through the read and write callbacks. Without
 * read it starts off; without write a click changes only this switch.
 */
#include "shell/SettingSwitch.h"

#include "shell/UiButton.h"
#include "shell/UiPalette.h"
#include "shell/UiText.h"

void SettingSwitch::Start() {
    MyButton::Start();
    on_ = read ? read() : false;
    ShowState();
}

void SettingSwitch::OnButtonClick() {
    MyButton::OnButtonClick();
    on_ = !on_;
    if (write) write(on_);
    ShowState();
}

void SettingSwitch::ShowState() {
    if (button) button->color = on_ ? UiPalette::kTeal : UiPalette::kLocked;
    if (stateText) stateText->SetText(on_ ? "On" : "Off");
}
