#include "shell/navigation/ButtonRate.h"

#include "platform/Object.h"
#include "shell/core/CUtils.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/Settings.h"

void ButtonRate::Start() {
    MyButton::Start();
    // Without a store page there is nothing to do: the button is not shown at all.
    if (Settings::String(ShellSettings::kRateUrl).empty()) object().SetActive(false);
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
