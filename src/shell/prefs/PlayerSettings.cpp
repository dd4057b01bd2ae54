#include "shell/prefs/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/AnalyticsSdk.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

namespace {
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

float ReadVolume(const char* key) {
    const double v = Preferences::GetDouble(key, 1.0);
    // A hand-edited or damaged store must not turn into a blast or a negative gain.
    if (!std::isfinite(v)) return 1.f;
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

void WriteVolume(const char* key, float volume) {
    if (!std::isfinite(volume)) return;
    // Whole percent steps, so the store holds 0.8 rather than the float's 0.800000011.
    Preferences::SetDouble(key, std::round(std::clamp(volume, 0.f, 1.f) * 100.0) / 100.0);
}
}  // namespace

float PlayerSettings::MusicVolume() {
    return ReadVolume(PrefKeys::MUSIC_VOLUME);
}
void PlayerSettings::SetMusicVolume(float volume) {
    WriteVolume(PrefKeys::MUSIC_VOLUME, volume);
    Changed();
}
float PlayerSettings::EffectsVolume() {
    return ReadVolume(PrefKeys::EFFECTS_VOLUME);
}
void PlayerSettings::SetEffectsVolume(float volume) {
    WriteVolume(PrefKeys::EFFECTS_VOLUME, volume);
    Changed();
}

bool PlayerSettings::Fullscreen() {
    return Preferences::GetBool(PrefKeys::FULLSCREEN, false);
}
void PlayerSettings::SetFullscreen(bool on) {
    Preferences::SetBool(PrefKeys::FULLSCREEN, on);
    Changed();
}

bool PlayerSettings::RelaxedSpeed() {
    return Preferences::GetBool(PrefKeys::RELAXED_SPEED, false);
}
void PlayerSettings::SetRelaxedSpeed(bool on) {
    Preferences::SetBool(PrefKeys::RELAXED_SPEED, on);
    Changed();
}
float PlayerSettings::ChainSpeedFactor() {
    return RelaxedSpeed() ? kRelaxedSpeedFactor : 1.f;
}

bool PlayerSettings::AimGuide(int level) {
    return Preferences::GetBool(PrefKeys::AIM_GUIDE, level >= 1 && level <= kFirstChapterLevels);
}
bool PlayerSettings::AimGuideChosen() {
    return Preferences::HasKey(PrefKeys::AIM_GUIDE);
}
void PlayerSettings::SetAimGuide(bool on) {
    Preferences::SetBool(PrefKeys::AIM_GUIDE, on);
    Changed();
}

bool PlayerSettings::HighContrastBalls() {
    return Preferences::GetBool(PrefKeys::HIGH_CONTRAST_BALLS, false);
}
void PlayerSettings::SetHighContrastBalls(bool on) {
    Preferences::SetBool(PrefKeys::HIGH_CONTRAST_BALLS, on);
    Changed();
}

bool PlayerSettings::ReducedFlashing() {
    return Preferences::GetBool(PrefKeys::REDUCED_FLASHING, false);
}
void PlayerSettings::SetReducedFlashing(bool on) {
    Preferences::SetBool(PrefKeys::REDUCED_FLASHING, on);
    Changed();
}

bool PlayerSettings::Analytics() {
    return Preferences::GetBool(PrefKeys::ANALYTICS_ENABLED, true);
}
void PlayerSettings::SetAnalytics(bool on) {
    Preferences::SetBool(PrefKeys::ANALYTICS_ENABLED, on);
    // Off means nothing more leaves the device, also what was waiting to be sent.
    if (!on) AnalyticsSdk::Instance().DropQueued();
    Changed();
}

void PlayerSettings::SetOnChanged(std::function<void()> listener) {
    Listener() = std::move(listener);
}

namespace {
uint32_t& ChangeCount() {
    static uint32_t count = 0;
    return count;
}
}  // namespace

uint32_t PlayerSettings::Generation() {
    return ChangeCount();
}

void PlayerSettings::Changed() {
    ++ChangeCount();
    if (Listener()) Listener()();
}
