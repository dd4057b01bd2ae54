#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/WindowPlacement.h"

// The player's own choices from the settings dialog, kept in the preferences and read on every
// query, so a change takes effect at once wherever it is asked for. The on/off switches of
// music and sound stay where they are (Music, Sound); the volumes here are what "on" means.
class PlayerSettings {
public:
    // Chains roll at this share of the level's speed when relaxed; nothing else changes.
    static constexpr float kRelaxedSpeedFactor = 0.75f;

    // 0..1; anything stored outside reads as the nearest end, unreadable as the default 1.
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);

    static bool Fullscreen();
    static void SetFullscreen(bool on);

    static bool RelaxedSpeed();
    static void SetRelaxedSpeed(bool on);
    // 1, or kRelaxedSpeedFactor while relaxed: what the chains' speed is multiplied by.
    static float ChainSpeedFactor();

    // The aim guide: unset, it is on for the first chapter's levels and off after them.
    static bool AimGuide(int level);
    static bool AimGuideChosen();
    static void SetAimGuide(bool on);
    // Levels 1..kFirstChapterLevels make the first chapter: the ones with the first hint cards.
    static constexpr int kFirstChapterLevels = 6;

    static bool HighContrastBalls();
    static void SetHighContrastBalls(bool on);

    static bool ReducedFlashing();
    static void SetReducedFlashing(bool on);

    // Whether level events go to analytics at all.
    static bool Analytics();
    static void SetAnalytics(bool on);

    // Where the window was when last moved or resized, if anywhere readable. Not a choice in
    // the dialog, so storing it tells no one.
    static std::optional<WindowPlacement> Window();
    static void SetWindow(const WindowPlacement& placement);

    // Counts the changes, so what caches a setting knows when to read it again.
    static uint32_t Generation();

    // Told after every change, so what shows a setting (the window, the balls) follows it.
    static void SetOnChanged(std::function<void()> listener);

private:
    static void Changed();
};
