/*
 * Opens the page stored under urlSetting on a click, and switches its own object off at start when
 * that setting is empty.
 */
#include "shell/ButtonMoreGames.h"

#include "platform/Object.h"
#include "shell/CUtils.h"
#include "shell/Settings.h"

void ButtonMoreGames::Start() {
    MyButton::Start();
    if (Settings::String(urlSetting).empty()) object().SetActive(false);
}

void ButtonMoreGames::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::OpenStore(Settings::String(urlSetting));
}
