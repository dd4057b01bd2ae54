/*
 * Plays clips through an SDL device, with a worker thread that opens the device and makes the
 * clips. The worker asks NextToMake for a clip, runs its maker without a lock and hands the
 * samples to Install. Effects are made once and kept; music with a maker is made only while
 * wanted_ names it and is released when another track is asked for. mutex_ guards the clips and
 * the worker's state, and the device lock guards the mixer against SDL's callback. Where both are
 * held, mutex_ is taken first.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

// Holds the device's lock, so the mixing thread sees no change half made.
class SdlAudio::DeviceLock {
public:
    explicit DeviceLock(uint32_t device) : device_(device) {
        // Device 0 means that none is open, so there is no callback to keep out.
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    uint32_t device_;
};

SdlAudio::SdlAudio() = default;

// The worker is joined first, as it may still be opening the device or installing a clip. The
// device is closed before the members go, because its callback reads the mixer and the samples.
SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (device_) SDL_CloseAudioDevice(device_);
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Start() {
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    worker_ = std::thread([this] { Work(); });
}

// Blocks until the worker has tried to open the device. Before Start there is nothing to wait for,
// and the answer is true.
bool SdlAudio::silent() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tried_ || !started_; });
    return device_ == 0;
}

void SdlAudio::WaitUntilMade() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        // Without a worker or a device no clip will ever be made, so waiting would not end.
        if (!started_ || (tried_ && device_ == 0)) return true;
        // making_ is needed as well: a track replaced while it is being made is no longer named by
        // NextToMake, though the worker is still busy with it.
        return making_ < 0 && !NextToMake();
    });
}

size_t SdlAudio::ClipsInMemory() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(clips_.begin(), clips_.end(),
                                             [](const auto& c) { return !c->samples.empty(); }));
}

bool SdlAudio::OpenDevice() {
    // The window is open by now and the game's thread makes no more SDL_Init calls, so this
    // one may come from here.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        return false;
    }
    // Lets the destructor undo the set-up even when opening the device fails below.
    initialisedAudio_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Fill;
    want.userdata = this;
    // Exactly this format: SDL converts to whatever the hardware wants.
    SDL_AudioSpec have{};
    uint32_t device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::Error(std::string("Sound is off: cannot open audio (") + SDL_GetError() + ")");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        device_ = device;
    }
    // SDL opens devices paused; the callback begins only now, with device_ already set.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// Runs on SDL's audio thread with the device lock held by SDL. `length` is in bytes and a stereo
// frame takes four, so 4096 bytes are 1024 frames.
void SdlAudio::Fill(void* self, uint8_t* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.Mix(reinterpret_cast<int16_t*>(stream),
                      length / static_cast<int>(2 * sizeof(int16_t)));
}

std::vector<int16_t> SdlAudio::ToDeviceFormat(SoundClip clip) {
    if (clip.samples.empty() || clip.channels <= 0 || clip.sampleRate <= 0) return {};
    // The game's own clips are made in this form already and are kept as they come.
    if (clip.sampleRate == kSampleRate && clip.channels == 1) return std::move(clip.samples);
    // Samples that do not fill a last whole frame are dropped by the division.
    const size_t frames = clip.samples.size() / static_cast<size_t>(clip.channels);
    auto mono = [&](size_t f) {
        float sum = 0;
        for (int c = 0; c < clip.channels; ++c) {
            sum += clip.samples[f * clip.channels + c];
        }
        return sum / static_cast<float>(clip.channels);
    };
    // Another rate is read at the device's by straight-line interpolation.
    const double step = static_cast<double>(clip.sampleRate) / kSampleRate;
    // A clip at half the device's rate has a step of 0.5, so 100 frames become 200 samples. Output
    // sample 3 is read at 1.5, halfway between frames 1 and 2.
    const auto count = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t j = static_cast<size_t>(at);
        const float t = static_cast<float>(at - static_cast<double>(j));
        // The last frame has no successor and is blended with itself.
        const float a = mono(j), b = j + 1 < frames ? mono(j + 1) : a;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(a + (b - a) * t, -32768.f, 32767.f)));
    }
    return out;
}

// Call with mutex_ held. Ids are indexes into clips_, which only grows, so an id stays valid; an
// id out of range gives null.
SdlAudio::Clip* SdlAudio::Find(int id) {
    if (id < 0 || id >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[static_cast<size_t>(id)].get();
}

int SdlAudio::LoadClip(const std::string& name, const SoundClip& clip) {
    auto owned = std::make_unique<Clip>();
    owned->name = name;
    // Converted before the lock is taken, so other calls are not held up. Such a clip has no maker
    // and is therefore never released.
    owned->samples = ToDeviceFormat(clip);
    owned->made = true;
    std::lock_guard lock(mutex_);
    clips_.push_back(std::move(owned));
    return static_cast<int>(clips_.size()) - 1;
}

int SdlAudio::AddClip(const std::string& name, ClipMaker make, ClipUse use) {
    auto owned = std::make_unique<Clip>();
    owned->name = name;
    owned->make = std::move(make);
    owned->use = use;
    int id;
    {
        std::lock_guard lock(mutex_);
        clips_.push_back(std::move(owned));
        id = static_cast<int>(clips_.size()) - 1;
    }
    changed_.notify_all();
    return id;
}

// Call with mutex_ held. The wanted track comes before the effects, which follow in the order they
// were added. Music that is not wanted is never chosen.
std::optional<int> SdlAudio::NextToMake() {
    if (wanted_) {
        Clip* music = Find(wanted_->clip);
        if (music && !music->made && music->make) return wanted_->clip;
    }
    for (size_t i = 0; i < clips_.size(); ++i) {
        const Clip& c = *clips_[i];
        if (c.use == ClipUse::Effect && !c.made && c.make) return static_cast<int>(i);
    }
    return std::nullopt;
}

void SdlAudio::Work() {
    MakeClips();
    // SDL keeps its error text per thread; this thread is not one of SDL's own.
    SDL_TLSCleanup();
}

void SdlAudio::MakeClips() {
    const bool opened = OpenDevice();
    {
        std::lock_guard lock(mutex_);
        // Set on failure too, or silent() and WaitUntilMade would wait forever.
        tried_ = true;
    }
    changed_.notify_all();
    if (!opened) return;
    bool madeSince = false;
    for (;;) {
        int id;
        ClipMaker make;
        {
            std::unique_lock lock(mutex_);
#ifdef __GLIBC__
            // Making a clip takes far more memory than the clip; once nothing is left to make,
            // what this thread used goes back to the system.
            if (madeSince && !NextToMake()) {
                // Trimming can take a while, so it runs unlocked. A clip added meanwhile is not
                // missed, as the wait below tests its condition before sleeping.
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                madeSince = false;
            }
#endif
            changed_.wait(lock, [this] { return stopping_ || NextToMake(); });
            if (stopping_) return;
            id = *NextToMake();
            making_ = id;
            // Copied and not moved, because a released track is made again when it is next asked
            // for.
            make = clips_[static_cast<size_t>(id)]->make;
        }
        Install(id, ToDeviceFormat(make()));
        madeSince = true;
    }
}

void SdlAudio::Install(int id, std::vector<int16_t> samples) {
    // Declared outside the locked block so that dropped samples are freed after mutex_ is let go.
    std::vector<std::vector<int16_t>> released;
    {
        std::lock_guard lock(mutex_);
        making_ = -1;
        Clip& clip = *clips_[static_cast<size_t>(id)];
        clip.made = true;
        const bool wantedNow = wanted_ && wanted_->clip == id;
        if (clip.use == ClipUse::Music && !wantedNow) {
            // Asked for, then replaced while it was being made: not kept.
            clip.made = false;
            released.push_back(std::move(samples));
        } else {
            clip.samples = std::move(samples);
            // PlayMusic found no samples when this track was asked for, so it starts here, at the
            // latest volume set since.
            if (wantedNow) {
                DeviceLock device(device_);
                mixer_.PlayMusic({clip.samples.data(), clip.samples.size()}, wanted_->volume,
                                 wanted_->loop);
            }
        }
    }
    changed_.notify_all();
}

// Call with mutex_ held and the mixer's music stopped. Clips without a maker stay, since they
// could not be made again. The buffers are moved to `released` for the caller to free after
// unlocking.
void SdlAudio::ReleaseMusicExcept(int keep, std::vector<std::vector<int16_t>>& released) {
    for (size_t i = 0; i < clips_.size(); ++i) {
        Clip& c = *clips_[i];
        if (c.use != ClipUse::Music || !c.make || static_cast<int>(i) == keep || !c.made) continue;
        released.push_back(std::move(c.samples));
        c.samples.clear();
        c.made = false;
    }
}

void SdlAudio::PlayEffect(int id, float volume) {
    std::lock_guard lock(mutex_);
    Clip* clip = Find(id);
    // An effect that is not made yet is skipped, not played late.
    if (!device_ || !clip || clip->samples.empty()) return;
    DeviceLock device(device_);
    mixer_.PlayEffect({clip->samples.data(), clip->samples.size()}, volume);
}

void SdlAudio::PlayMusic(int id, float volume, bool loop) {
    std::vector<std::vector<int16_t>> released;
    {
        std::lock_guard lock(mutex_);
        Clip* clip = Find(id);
        if (!clip) return;
        // Recorded even when the samples are not there yet: it tells the worker what to make and
        // Install what to start. An unknown id has returned above and leaves the current music
        // playing.
        wanted_ = WantedMusic{id, volume, loop};
        DeviceLock device(device_);
        mixer_.StopMusic();
        // Only the track asked for is kept; the one it replaces goes (after the mixer let go).
        ReleaseMusicExcept(id, released);
        if (!clip->samples.empty()) {
            mixer_.PlayMusic({clip->samples.data(), clip->samples.size()}, volume, loop);
        }
    }
    changed_.notify_all();
}

void SdlAudio::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    // Keeps the volume for a track still being made, which the mixer does not know yet.
    if (wanted_) wanted_->volume = std::clamp(volume, 0.f, 1.f);
    DeviceLock device(device_);
    mixer_.SetMusicVolume(volume);
}

void SdlAudio::StopMusic() {
    std::lock_guard lock(mutex_);
    // A track still being made is then thrown away by Install. One already made keeps its samples
    // until another is asked for.
    wanted_.reset();
    DeviceLock device(device_);
    mixer_.StopMusic();
}

void SdlAudio::StopEffects() {
    std::lock_guard lock(mutex_);
    DeviceLock device(device_);
    mixer_.StopEffects();
}
