/*
 * Starts the rating on a click, and cannot be used while the rating address is empty.
 */
#include "shell/ButtonRate.h"

#include "shell/CUtils.h"
#include "shell/Settings.h"
#include "shell/ShellSettings.h"
#include "shell/UiButton.h"

void ButtonRate::Start() {
    MyButton::Start();
    // MyButton::Start has to run first, since it looks up button; the result is null on an object
    // without a UiButton.
    if (button) button->interactable = !Settings::String(ShellSettings::kRateUrl).empty();
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
