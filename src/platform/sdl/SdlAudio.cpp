#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace {
constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
constexpr int kFirstChannels = 24;
constexpr int kMostChannels = 64;
constexpr float kGainRampSeconds = 0.03f;

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio() : musicGain_(std::make_unique<MusicGain>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        return;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Error(std::string("Sound is off: cannot open audio (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&deviceFrequency_, &deviceFormat_, &deviceChannels_);
    channelCount_ = Mix_AllocateChannels(kFirstChannels);
    Mix_ReserveChannels(1);  // the music channel is never handed out for effects
    Mix_GroupChannels(kMusicChannel + 1, channelCount_ - 1, kEffectGroup);
    musicGain_->channels = std::max(deviceChannels_, 1);
    musicGain_->stepPerFrame = 1.f / (kGainRampSeconds * static_cast<float>(deviceFrequency_));
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& clip : clips_) {
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::LoadClip(const std::string& name, const SoundClip& clip) {
    auto owned = std::make_unique<Clip>();
    int id = static_cast<int>(clips_.size());
    if (open_ && !clip.samples.empty() && clip.channels > 0 && clip.sampleRate > 0) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels),
                              clip.sampleRate, deviceFormat_, static_cast<Uint8>(deviceChannels_),
                              deviceFrequency_) < 0) {
            Log::Error("Cannot convert sound " + name + ": " + SDL_GetError());
        } else {
            const size_t bytes = clip.samples.size() * sizeof(int16_t);
            owned->data.resize(bytes * std::max(cvt.len_mult, 1));
            std::memcpy(owned->data.data(), clip.samples.data(), bytes);
            cvt.buf = owned->data.data();
            cvt.len = static_cast<int>(bytes);
            if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
                Uint32 length =
                    cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(bytes);
                owned->data.resize(length);
                owned->chunk = Mix_QuickLoad_RAW(owned->data.data(), length);
            }
            if (!owned->chunk) Log::Error("Cannot load sound " + name);
        }
    }
    clips_.push_back(std::move(owned));
    return id;
}

Mix_Chunk* SdlAudio::ChunkOf(int clip) const {
    if (!open_ || clip < 0 || clip >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[clip]->chunk;
}

int SdlAudio::FreeEffectChannel() {
    int free = Mix_GroupAvailable(kEffectGroup);
    if (free >= 0) return free;
    if (channelCount_ < kMostChannels) {
        int before = channelCount_;
        channelCount_ = Mix_AllocateChannels(std::min(channelCount_ + 8, kMostChannels));
        Mix_GroupChannels(before, channelCount_ - 1, kEffectGroup);
        return before;
    }
    // Everything busy: the oldest effect is the least missed.
    return Mix_GroupOldest(kEffectGroup);
}

void SdlAudio::PlayEffect(int clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk || volume <= 0) return;
    int channel = FreeEffectChannel();
    if (channel < 0) return;
    // Volume first: the channel is idle, so its very first samples already sound right.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::ApplyMusicGain(int, void* stream, int length, void* arg) {
    auto* gain = static_cast<MusicGain*>(arg);
    const float target = gain->target.load(std::memory_order_relaxed);
    auto* samples = static_cast<int16_t*>(stream);
    const int frames = length / static_cast<int>(sizeof(int16_t)) / gain->channels;
    float current = gain->current;
    for (int f = 0; f < frames; ++f) {
        if (current < target) current = std::min(current + gain->stepPerFrame, target);
        if (current > target) current = std::max(current - gain->stepPerFrame, target);
        for (int c = 0; c < gain->channels; ++c, ++samples) {
            *samples = static_cast<int16_t>(static_cast<float>(*samples) * current);
        }
    }
    gain->current = current;
}

void SdlAudio::PlayMusic(int clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    // Halting drops the channel's effects, so the gain is registered again before playing.
    Mix_HaltChannel(kMusicChannel);
    float v = std::clamp(volume, 0.f, 1.f);
    musicGain_->target.store(v);
    musicGain_->current = v;
    Mix_Volume(kMusicChannel, MIX_MAX_VOLUME);
    if (deviceFormat_ == AUDIO_S16SYS) {
        Mix_RegisterEffect(kMusicChannel, &SdlAudio::ApplyMusicGain, nullptr, musicGain_.get());
    } else {
        Mix_Volume(kMusicChannel, MixVolume(v));  // unusual device: plain stepped volume
    }
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudio::SetMusicVolume(float volume) {
    if (!open_) return;
    float v = std::clamp(volume, 0.f, 1.f);
    musicGain_->target.store(v, std::memory_order_relaxed);
    if (deviceFormat_ != AUDIO_S16SYS) Mix_Volume(kMusicChannel, MixVolume(v));
}

void SdlAudio::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudio::StopEffects() {
    if (open_) Mix_HaltGroup(kEffectGroup);
}
