#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class Routine;

// Plays one looping background track and fades between tracks. Lives on the persistent
// services object, so a track carries on across scenes that use the same one.
class Music : public Component {
public:
    // The level tracks go with the chapters of the campaign.
    enum class Track {
        None = 0,
        Home = 1,
        Level1 = 2,
        Level2 = 3,
        Level3 = 4,
        Level4 = 5,
        Level5 = 6,
        Level6 = 7,
        Level7 = 8,
    };
    static constexpr int kTypeCount = 9;
    // A change lowers the volume by this much every interval until it is below the floor.
    static constexpr float kFadeStep = 0.2f;
    static constexpr float kFadeInterval = 0.1f;
    static constexpr float kFadeFloor = 0.1f;

    // The run's player, or null before the services object is made.
    static Music* Of(Engine& engine);

    // Audio clip ids by type, supplied at start-up; a negative id is a missing clip.
    std::vector<int> musicClips;
    // The type last started.
    Track currentType = Track::None;

    void Awake() override;
    void OnDestroy() override;

    // Starts `type` unless it is already playing; fades out the current track first.
    void Play(Track type);

    static bool IsEnabled();
    // Stores the setting; with `updateMusic` the run's player applies it at once.
    static void SetEnabled(Engine& engine, bool enabled, bool updateMusic);
    // Starts the current type again when music is enabled, stops the track otherwise.
    void UpdateSetting();

    // Sends the fade's volume times the player's music volume to the mixer; after a change of
    // the music volume setting.
    void ApplyVolume();

    bool IsPlaying() const { return playing_; }
    float Volume() const { return volume_; }

private:
    // The fade: lower the volume step by step, then stop and start the new track at full
    // volume. Only one runs at a time; a request made during it changes where it ends.
    Routine PlayNewMusic(Track type);
    // A fade ends early only when its routine was dropped with the object's deactivation.
    bool FadeRunning() const { return fading_ && fadeEpoch_ == RoutineEpoch(); }
    void SetVolume(float volume);

    float volume_ = 1.f;
    bool playing_ = false;
    bool fading_ = false;
    uint32_t fadeEpoch_ = 0;
    Track fadeTarget_ = Track::None;
};
