/*
 * Shows the stored music setting at start, and on a click passes on the state held in isOn.
 */
#include "shell/sound/ButtonMusicToggle.h"

#include "shell/sound/Music.h"
#include "shell/sound/UiSound.h"

void ButtonMusicToggle::Start() {
    TButton::Start();
    isOn = Music::IsEnabled();
    UpdateSprite();
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Music::SetEnabled(isOn, true);
    UiSound::Click();
}
