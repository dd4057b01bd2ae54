#include "shell/ButtonMoreGames.h"

#include "shell/CUtils.h"
#include "shell/Settings.h"
#include "shell/UiButton.h"

void ButtonMoreGames::Start() {
    MyButton::Start();
    if (button) button->interactable = !Settings::String(urlSetting).empty();
}

void ButtonMoreGames::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::OpenStore(Settings::String(urlSetting));
}
