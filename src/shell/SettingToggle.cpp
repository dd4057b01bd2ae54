/*
 * Keeps isOn in step with Music or Sound, whichever setting selects. Start reads the value; a
 * click flips it, reports the new picture and only then passes it on.
 */
#include "shell/SettingToggle.h"

#include "shell/Music.h"
#include "shell/Sound.h"

void SettingToggle::Start() {
    isOn = setting == Setting::Music ? Music::IsEnabled() : Sound::IsEnabled();
    ShowState();
}

void SettingToggle::OnClick() {
    isOn = !isOn;
    ShowState();
    if (setting == Setting::Music) {
        Music::SetEnabled(isOn, true);
    } else {
        Sound::SetEnabled(isOn);
    }
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

void SettingToggle::ShowState() {
    if (onPictureChanged) onPictureChanged(isOn);
}
