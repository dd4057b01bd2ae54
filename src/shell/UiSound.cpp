/*
 * Plays the default button sound, or nothing while no Sound instance exists.
 */
#include "shell/UiSound.h"

#include "shell/Sound.h"

void UiSound::Click() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}
