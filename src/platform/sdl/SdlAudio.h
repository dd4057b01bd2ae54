#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

// Sound through SDL_mixer: effects on free channels, music looping on a channel of its own.
// Without a usable audio device it logs once and stays silent; the game never depends on it.
class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int LoadClip(const std::string& name, const SoundClip& clip) override;
    void PlayEffect(int clip, float volume) override;
    void PlayMusic(int clip, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void StopEffects() override;

    bool silent() const { return !open_; }

    static constexpr int kSampleRate = 44100;

private:
    struct Clip {
        std::vector<unsigned char> data;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    // Music volume moves towards its target a little every sample, so changing it every
    // frame (fades, ducking) never clicks.
    struct MusicGain {
        std::atomic<float> target{1.f};
        float current = 1.f;  // touched only by the mixing thread while music plays
        int channels = 2;
        float stepPerFrame = 0.f;
    };
    static void ApplyMusicGain(int channel, void* stream, int length, void* gain);
    Mix_Chunk* ChunkOf(int clip) const;
    int FreeEffectChannel();

    bool open_ = false;
    int deviceFrequency_ = kSampleRate;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 2;
    int channelCount_ = 0;
    std::vector<std::unique_ptr<Clip>> clips_;
    std::unique_ptr<MusicGain> musicGain_;
};
