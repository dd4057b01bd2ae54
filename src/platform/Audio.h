#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A sound made in memory: 16-bit signed samples, interleaved when stereo.
struct SoundClip {
    std::vector<int16_t> samples;
    int sampleRate = 44100;
    int channels = 1;
    float Seconds() const {
        return samples.empty() ? 0.f : static_cast<float>(samples.size()) / (sampleRate * channels);
    }
};

// Makes a clip when the backend wants it, off the game's thread.
using ClipMaker = std::function<SoundClip()>;

// How a made clip is kept: an effect for the whole run; a music track from when it is first
// played until another track takes its place, so only the tracks in use take memory.
enum class ClipUse { Effect, Music };

// Plays effects and one music track, by clip id.
class Audio {
public:
    virtual ~Audio() = default;
    // A clip that is ready now; returns its id (>= 0).
    virtual int LoadClip(const std::string& name, const SoundClip& clip) = 0;
    // A clip that `make` will make when the backend wants it. Until then playing it is silent;
    // music asked for meanwhile starts once it has been made.
    virtual int AddClip(const std::string& name, ClipMaker make, ClipUse use) = 0;
    virtual void PlayEffect(int clip, float volume) = 0;
    virtual void PlayMusic(int clip, float volume, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void StopEffects() = 0;
};
