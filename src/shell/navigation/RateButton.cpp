#include "shell/navigation/RateButton.h"

#include "platform/Object.h"
#include "shell/core/ShellSettings.h"
#include "shell/prefs/Rating.h"
#include "shell/prefs/Settings.h"

void RateButton::Start() {
    ButtonBehaviour::Start();
    // Without a store page there is nothing to do: the button is not shown at all.
    if (Settings::String(ShellSettings::kRateUrl).empty()) object().SetActive(false);
}

void RateButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    Rating::RateGame(engine());
}
