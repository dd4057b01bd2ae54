/*
 * Reads the address setting at the start to decide visibility, and again on each click to open it.
 */
#include "shell/navigation/ButtonMoreGames.h"

#include "platform/Object.h"
#include "shell/core/CUtils.h"
#include "shell/prefs/Settings.h"

void ButtonMoreGames::Start() {
    MyButton::Start();
    if (Settings::String(urlSetting).empty()) object().SetActive(false);
}

void ButtonMoreGames::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::OpenStore(Settings::String(urlSetting));
}
