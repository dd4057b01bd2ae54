/*
 * Takes its first state from Sound and stores the new one before asking for the click sound.
 */
#include "shell/ButtonSoundToggle.h"

#include "shell/Sound.h"
#include "shell/UiSound.h"

void ButtonSoundToggle::Start() {
    TButton::Start();
    isOn = Sound::IsEnabled();
    UpdateSprite();
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Sound::SetEnabled(isOn);
    UiSound::Click();
}
