/*
 * Shows the stored sound setting at start, and on a click applies isOn before asking for the click
 * sound.
 */
#include "shell/sound/SoundToggle.h"

#include "shell/sound/Sound.h"
#include "shell/sound/UiSound.h"

void SoundToggle::Start() {
    ToggleButton::Start();
    isOn = Sound::IsEnabled();
    UpdateSprite();
}

void SoundToggle::OnButtonClick() {
    ToggleButton::OnButtonClick();
    Sound::SetEnabled(engine(), isOn);
    // Comes after the setting, so switching sound off is silent and switching it on is heard.
    UiSound::Click(engine());
}
