#include "shell/sound/Sound.h"

#include <string>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/core/RunState.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

Sound* Sound::Of(Engine& engine) {
    return RunState::Of(engine).services.sound;
}

void Sound::PlayGame(Engine& engine, Effect effect) {
    if (Sound* sound = Of(engine)) sound->Play(effect, kGameVolume);
}

void Sound::Awake() {
    RunState::Of(engine()).services.sound = this;
}

void Sound::Start() {
    UpdateSetting();
}

void Sound::OnDestroy() {
    Sound*& mine = RunState::Of(engine()).services.sound;
    if (mine == this) mine = nullptr;
}

void Sound::Play(Effect type, float volume) {
    volume_ = volume;
    PlayClip(effectClips, static_cast<int>(type));
}

void Sound::PlayButton(Button type) {
    PlayClip(buttonClips, static_cast<int>(type));
}

void Sound::PlayClip(const std::vector<int>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) {
        // A table shorter than the identifiers is a content error: say so, stay silent. No
        // table at all is a player set up without sounds (some tests), and just silent.
        if (!clips.empty()) Log::Error("Sound: no clip for identifier " + std::to_string(index));
        return;
    }
    const int clip = clips[static_cast<size_t>(index)];
    if (clip < 0 || muted_) return;
    // The player's effects volume scales what the game asks for.
    engine().audio().PlayEffect(clip, volume_ * PlayerSettings::EffectsVolume());
}

bool Sound::IsEnabled() {
    return Preferences::GetBool(PrefKeys::SOUND_ENABLED, true);
}

void Sound::SetEnabled(Engine& engine, bool enabled) {
    Preferences::SetBool(PrefKeys::SOUND_ENABLED, enabled);
    if (Sound* sound = Of(engine)) sound->UpdateSetting();
}

void Sound::UpdateSetting() {
    const bool mute = !IsEnabled();
    // Effects already sounding fall silent with the switch, as a muted source would.
    if (mute && !muted_) engine().audio().StopEffects();
    muted_ = mute;
}
