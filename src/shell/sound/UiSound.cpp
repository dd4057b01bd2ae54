#include "shell/sound/UiSound.h"

#include "shell/sound/Sound.h"

void UiSound::Click() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}
