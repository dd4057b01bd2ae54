/*
 * Runs the background music as a small state machine around one fade routine. Play records the
 * wanted track and starts a fade unless one is running; the routine lowers the volume, stops the
 * old track and starts whichever was asked for last. The player registers itself in the run's
 * services, where Of finds it.
 */
#include "shell/sound/Music.h"

#include <algorithm>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Routine.h"
#include "shell/core/RunState.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

Music* Music::Of(Engine& engine) {
    return RunState::Of(engine).services.music;
}

void Music::Awake() {
    RunState::Of(engine()).services.music = this;
}

void Music::OnDestroy() {
    Music*& mine = RunState::Of(engine()).services.music;
    // Cleared only while it still points here, so a player that registered later is not wiped out.
    if (mine == this) mine = nullptr;
}

void Music::Play(Track type) {
    if (type == Track::None) return;
    // A stopped track passes this test even when its type is unchanged, which lets UpdateSetting
    // restart it.
    if (currentType == type && playing_) return;
    fadeTarget_ = type;
    if (FadeRunning()) return;  // the running fade now ends on `type`
    StartRoutine(PlayNewMusic(type));
}

Routine Music::PlayNewMusic(Track type) {
    fading_ = true;
    // A dropped routine never reaches the line that clears fading_; the saved epoch lets
    // FadeRunning tell that such a fade is over.
    fadeEpoch_ = RoutineEpoch();
    fadeTarget_ = type;
    // From full volume this takes five steps, 1 to 0.8 and so on down to about 0, or roughly half
    // a second. The floor above zero absorbs float rounding.
    while (volume_ >= kFadeFloor) {
        SetVolume(volume_ - kFadeStep);
        co_await Wait(kFadeInterval);
    }
    Audio& audio = engine().audio();
    audio.StopMusic();
    playing_ = false;
    // Read after the fade, so music switched off meanwhile ends in silence.
    if (IsEnabled()) {
        currentType = fadeTarget_;
        const auto index = static_cast<size_t>(currentType);
        const int clip = index < musicClips.size() ? musicClips[index] : -1;
        if (clip >= 0) {
            audio.PlayMusic(clip, PlayerSettings::MusicVolume(), true);
            playing_ = true;
        }
    }
    // Restored even when no track started, so the next one is not left mute.
    SetVolume(1.f);
    fading_ = false;
}

void Music::SetVolume(float volume) {
    volume_ = volume;
    ApplyVolume();
}

void Music::ApplyVolume() {
    // The fade works on its own scale; the player's volume is what full means.
    engine().audio().SetMusicVolume(std::max(volume_, 0.f) * PlayerSettings::MusicVolume());
}

bool Music::IsEnabled() {
    return Preferences::GetBool(PrefKeys::MUSIC_ENABLED, true);
}

void Music::SetEnabled(Engine& engine, bool enabled, bool updateMusic) {
    Preferences::SetBool(PrefKeys::MUSIC_ENABLED, enabled);
    Music* music = Of(engine);
    if (updateMusic && music) music->UpdateSetting();
}

void Music::UpdateSetting() {
    if (IsEnabled()) {
        // A fade under way starts its track itself once it ends.
        if (!FadeRunning()) Play(currentType);
        return;
    }
    engine().audio().StopMusic();
    playing_ = false;
}
