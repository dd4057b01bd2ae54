/*
 * Takes its first state from Music, then hands Music the isOn value as it stands after the base
 * click handler.
 */
#include "shell/ButtonMusicToggle.h"

#include "shell/Music.h"
#include "shell/UiSound.h"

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
