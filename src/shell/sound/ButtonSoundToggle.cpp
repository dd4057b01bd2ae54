/*
 * Shows the stored sound setting at start, and on a click passes on the state held in isOn.
 */
#include "shell/sound/ButtonSoundToggle.h"

#include "shell/sound/Sound.h"
#include "shell/sound/UiSound.h"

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
