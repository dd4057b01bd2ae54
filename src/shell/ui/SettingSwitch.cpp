/*
 * Keeps a local copy of a setting, loaded and stored through callbacks, and mirrors it on the
 * button.
 */
#include "shell/ui/SettingSwitch.h"

#include "shell/ui/UiButton.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

void SettingSwitch::Start() {
    // Runs first because it finds the button that ShowState colours.
    ButtonBehaviour::Start();
    on_ = read ? read() : false;
    ShowState();
}

void SettingSwitch::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    on_ = !on_;
    if (write) write(on_);
    ShowState();
}

void SettingSwitch::ShowState() {
    if (button) button->color = on_ ? UiPalette::kTeal : UiPalette::kLocked;
    if (stateText) stateText->SetText(on_ ? "On" : "Off");
}
