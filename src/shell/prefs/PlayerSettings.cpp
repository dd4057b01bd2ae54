/*
 * Reads and writes the player's options in the preference store, replacing or refusing damaged
 * volumes and window places on reading. Each option's setter ends in Changed, which raises a
 * counter and then calls the one registered listener; CachedSetting compares that counter to know
 * when to read again.
 */
#include "shell/prefs/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/AnalyticsSdk.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

namespace {
// Far beyond any desktop, well inside an int.
constexpr double kWindowCoordinateLimit = 1 << 20;

// A function-local static is built on first use, so it is ready even if a static initialiser
// elsewhere registers a listener.
std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

float ReadVolume(const char* key) {
    const double v = Preferences::GetDouble(key, 1.0);
    // A hand-edited or damaged store must not turn into a blast or a negative gain.
    if (!std::isfinite(v)) return 1.f;
    // Finite values outside the range go to the nearer end: 3.5 reads as 1 and -1 as 0.
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

void WriteVolume(const char* key, float volume) {
    // NaN and infinity are ignored and the stored volume stays, though the setter still announces
    // a change.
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

// Until the player chooses, the default depends on the level: on in the first chapter, off after
// it and for numbers below 1. A stored choice applies to every level.
bool PlayerSettings::AimGuide(int level) {
    return Preferences::GetBool(PrefKeys::AIM_GUIDE, level >= 1 && level <= kFirstChapterLevels);
}
bool PlayerSettings::AimGuideChosen() {
    // Tells a stored choice from the per-level default, which AimGuide's answer cannot show.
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

std::optional<WindowPlacement> PlayerSettings::Window() {
    // Plain numbers a hand could edit: anything that is not a whole number in a sane range
    // means no stored place, and the window opens where it always did.
    auto read = [](const char* key) -> std::optional<int> {
        if (!Preferences::HasKey(key)) return std::nullopt;
        const double v = Preferences::GetDouble(key, 0);
        // The limit is tested before the cast, since converting a double outside int's range is
        // undefined. 12.5 is refused as a fraction and 2000000 for exceeding 1048576.
        if (!std::isfinite(v) || std::abs(v) > kWindowCoordinateLimit || v != std::trunc(v)) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    };
    auto x = read(PrefKeys::WINDOW_X), y = read(PrefKeys::WINDOW_Y);
    auto w = read(PrefKeys::WINDOW_WIDTH), h = read(PrefKeys::WINDOW_HEIGHT);
    // All four values or none: a missing height drops the whole placement. Negative x and y are
    // allowed, as a monitor left of or above the main one has them.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return WindowPlacement{*x, *y, *w, *h};
}
// No change is announced, so storing the window's place does not make CachedSetting read again.
void PlayerSettings::SetWindow(const WindowPlacement& placement) {
    Preferences::SetDouble(PrefKeys::WINDOW_X, placement.x);
    Preferences::SetDouble(PrefKeys::WINDOW_Y, placement.y);
    Preferences::SetDouble(PrefKeys::WINDOW_WIDTH, placement.width);
    Preferences::SetDouble(PrefKeys::WINDOW_HEIGHT, placement.height);
}

// Replaces the earlier listener; an empty function turns notification off, as Changed tests for
// it.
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
    // Counted before the listener runs, so a CachedSetting asked from inside it already reads the
    // new value.
    ++ChangeCount();
    if (Listener()) Listener()();
}
