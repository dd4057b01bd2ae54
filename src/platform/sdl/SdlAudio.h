#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/AudioMixer.h"

// Sound on an SDL audio device, mixed by our own AudioMixer. Nothing is opened or made until
// Start(): then a thread of its own opens the device and makes the clips, the music asked for
// first, then the effects. Clips are kept mono at the device's rate, once. Without a usable
// audio device it logs once and stays silent; the game never depends on it.
class SdlAudio : public Audio {
public:
    static constexpr int kSampleRate = 44100;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device and makes the clips, away from the caller's thread.
    void Start();
    // Waits until Start has tried the device; true when there is none.
    bool silent();
    // Waits until every clip asked for so far has been made or given up (tests).
    void WaitUntilMade();
    // How many clips hold their samples now.
    size_t ClipsInMemory() const;

    int LoadClip(const std::string& name, const SoundClip& clip) override;
    int AddClip(const std::string& name, ClipMaker make, ClipUse use) override;
    void PlayEffect(int clip, float volume) override;
    void PlayMusic(int clip, float volume, bool loop) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void StopEffects() override;

private:
    struct Clip {
        std::string name;
        ClipMaker make;
        ClipUse use = ClipUse::Effect;
        std::vector<int16_t> samples;  // mono at kSampleRate; empty until made
        bool made = false;
    };
    struct WantedMusic {
        int clip;
        float volume;
        bool loop;
    };
    // The device's thread takes this lock round every mix; everything the mixer reads is
    // changed under it.
    class DeviceLock;

    static void Fill(void* self, uint8_t* stream, int length);
    static std::vector<int16_t> ToDeviceFormat(SoundClip clip);
    void Work();
    void MakeClips();
    bool OpenDevice();
    // The clip to make next: the music asked for, then the effects in order.
    std::optional<int> NextToMake();
    void Install(int id, std::vector<int16_t> samples);
    // Lets go of made music tracks other than `keep`; the mixer must not be playing them.
    void ReleaseMusicExcept(int keep, std::vector<std::vector<int16_t>>& released);
    Clip* Find(int id);

    mutable std::mutex mutex_;  // clips_, wanted_, the state below
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Clip>> clips_;
    std::optional<WantedMusic> wanted_;
    bool started_ = false;
    bool tried_ = false;
    bool stopping_ = false;
    int making_ = -1;
    uint32_t device_ = 0;  // 0 while none is open
    bool initialisedAudio_ = false;
    AudioMixer mixer_{kSampleRate};
    std::thread worker_;
};
