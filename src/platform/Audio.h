#pragma once
#include <cstdint>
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

// Plays effects and one music track. Clips are loaded once at start-up and played by id.
class Audio {
public:
    virtual ~Audio() = default;
    virtual int LoadClip(const std::string& name, const SoundClip& clip) = 0;  // id >= 0
    virtual void PlayEffect(int clip, float volume) = 0;
    virtual void PlayMusic(int clip, float volume, bool loop) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void StopEffects() = 0;
};
