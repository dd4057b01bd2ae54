/*
 * Plays UI clicks at whatever volume the last effect set on the shared player.
 */
#include "shell/sound/UiSound.h"

#include "shell/sound/Sound.h"

void UiSound::Click(Engine& engine) {
    if (Sound* sound = Sound::Of(engine)) sound->PlayButton(Sound::Button::Default);
}
