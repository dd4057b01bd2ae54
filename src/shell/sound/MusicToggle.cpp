/*
 * Shows the stored music setting at start, and on a click applies isOn once the base class has
 * handled it.
 */
#include "shell/sound/MusicToggle.h"

#include "shell/sound/Music.h"
#include "shell/sound/UiSound.h"

void MusicToggle::Start() {
    ToggleButton::Start();
    isOn = Music::IsEnabled();
    UpdateSprite();
}

void MusicToggle::OnButtonClick() {
    ToggleButton::OnButtonClick();
    Music::SetEnabled(engine(), isOn, true);
    UiSound::Click(engine());
}
