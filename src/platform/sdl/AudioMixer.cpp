/*
 * Adds all playing voices into a 32-bit sum, chunk by chunk, then clamps it to 16 bits and writes
 * the same value to both channels. The play and stop calls only change the voices; Mix moves them
 * forward and drops those that have ended.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kChunkFrames = 1024;

// Half volume becomes 64, so a sample of 1000 is mixed as 1000 * 64 / 128 = 500.
int Steps128(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * 128.f));
}
}  // namespace

// The step is per sample: at 48000 Hz a move from 0 to 1 takes 0.03 * 48000 = 1440 samples.
AudioMixer::AudioMixer(int outputRate)
    : gainStep_(1.f / (kGainRampSeconds * static_cast<float>(outputRate))), sum_(kChunkFrames) {
    effects_.reserve(kMostEffects);
}

void AudioMixer::PlayEffect(Samples clip, float volume) {
    if (!clip.data || clip.count == 0 || volume <= 0) return;
    Voice voice{clip, 0, Steps128(volume), played_++, false};
    if (effects_.size() < kMostEffects) {
        effects_.push_back(voice);
        return;
    }
    auto oldest =
        std::min_element(effects_.begin(), effects_.end(),
                         [](const Voice& a, const Voice& b) { return a.started < b.started; });
    *oldest = voice;
}

void AudioMixer::StopEffects() {
    effects_.clear();
}

void AudioMixer::PlayMusic(Samples clip, float volume, bool loop) {
    if (!clip.data || clip.count == 0) return;
    music_ = Voice{clip, 0, 128, 0, loop};
    musicOn_ = true;
    // Setting both starts a new track at its volume at once, without a ramp from the last one.
    musicGain_ = musicTarget_ = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::StopMusic() {
    musicOn_ = false;
    music_ = {};
}

void AudioMixer::SetMusicVolume(float volume) {
    musicTarget_ = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::Mix(int16_t* stereo, int frames) {
    while (frames > 0) {
        const int chunk = std::min(frames, kChunkFrames);
        MixChunk(stereo, chunk);
        stereo += 2 * chunk;
        frames -= chunk;
    }
}

void AudioMixer::MixChunk(int16_t* stereo, int frames) {
    std::fill(sum_.begin(), sum_.begin() + frames, 0);
    for (Voice& v : effects_) {
        const size_t n = std::min(static_cast<size_t>(frames), v.clip.count - v.position);
        const int16_t* in = v.clip.data + v.position;
        for (size_t i = 0; i < n; ++i) {
            sum_[i] += in[i] * v.volume / 128;
        }
        v.position += n;
    }
    std::erase_if(effects_, [](const Voice& v) { return v.position >= v.clip.count; });
    if (musicOn_) {
        for (int i = 0; i < frames; ++i) {
            // Checked before each read, so a track that ends exactly with a chunk counts as
            // playing until the next one. PlayMusic refuses empty clips, so position 0 is valid
            // after a loop.
            if (music_.position >= music_.clip.count) {
                if (!music_.loop) {
                    StopMusic();
                    break;
                }
                music_.position = 0;
            }
            if (musicGain_ < musicTarget_) {
                musicGain_ = std::min(musicGain_ + gainStep_, musicTarget_);
            }
            if (musicGain_ > musicTarget_) {
                musicGain_ = std::max(musicGain_ - gainStep_, musicTarget_);
            }
            sum_[i] += static_cast<int32_t>(
                static_cast<float>(music_.clip.data[music_.position++]) * musicGain_);
        }
    }
    for (int i = 0; i < frames; ++i) {
        // Two voices at 30000 add up to 60000, which is held at 32767 instead of wrapping to a
        // negative value.
        const auto s = static_cast<int16_t>(std::clamp(sum_[i], -32768, 32767));
        stereo[2 * i] = stereo[2 * i + 1] = s;
    }
}
