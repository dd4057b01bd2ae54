#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Mixes sound effects and one music track into interleaved 16-bit stereo. Every clip is mono
// 16-bit at the output's rate, kept once in that form by its owner; the mixer only points into
// it, so the owner lets a clip go only once the mixer no longer plays it. An effect's volume
// is taken in 128 steps; the music's moves towards its target a little every sample, so
// changing it every frame (fades) never clicks. Not thread-safe: its owner locks round it.
class AudioMixer {
public:
    struct Samples {
        const int16_t* data = nullptr;
        size_t count = 0;
    };
    static constexpr int kMostEffects = 64;
    static constexpr float kGainRampSeconds = 0.03f;

    explicit AudioMixer(int outputRate);

    // When every voice is busy, the oldest effect is the least missed.
    void PlayEffect(Samples clip, float volume);
    void StopEffects();
    void PlayMusic(Samples clip, float volume, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume);
    // Whether the music voice points into `data`.
    bool PlaysMusic(const int16_t* data) const { return musicOn_ && music_.clip.data == data; }
    size_t EffectsPlaying() const { return effects_.size(); }

    void Mix(int16_t* stereo, int frames);

private:
    struct Voice {
        Samples clip;
        size_t position = 0;
        int volume = 0;  // effects, of 128
        uint64_t started = 0;
        bool loop = false;
    };
    void MixChunk(int16_t* stereo, int frames);

    std::vector<Voice> effects_;
    Voice music_;
    bool musicOn_ = false;
    float musicGain_ = 1.f;
    float musicTarget_ = 1.f;
    float gainStep_;
    uint64_t played_ = 0;
    std::vector<int32_t> sum_;  // one chunk, allocated once
};
