/*
 * Hides itself at the start if its address setting is empty; a click reads the setting again and
 * opens the store.
 */
#include "shell/navigation/MoreGamesButton.h"

#include "platform/Object.h"
#include "shell/prefs/Rating.h"
#include "shell/prefs/Settings.h"

void MoreGamesButton::Start() {
    ButtonBehaviour::Start();
    if (Settings::String(urlSetting).empty()) object().SetActive(false);
}

void MoreGamesButton::OnButtonClick() {
    ButtonBehaviour::OnButtonClick();
    Rating::OpenStore(engine(), Settings::String(urlSetting));
}
