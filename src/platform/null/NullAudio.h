#pragma once
#include <string>
#include <vector>

#include "platform/Audio.h"

// Headless audio: plays nothing, but keeps a record of what it was asked so tests can check.
class NullAudio : public Audio {
public:
    struct Played {
        int clip;
        float volume;
    };
    int LoadClip(const std::string& name, const SoundClip&) override {
        names.push_back(name);
        return static_cast<int>(names.size()) - 1;
    }
    // Nothing is ever made: there is nobody to hear it.
    int AddClip(const std::string& name, ClipMaker, ClipUse) override { return LoadClip(name, {}); }
    void PlayEffect(int clip, float volume) override { effects.push_back({clip, volume}); }
    void PlayMusic(int clip, float volume, bool loop) override {
        musicClip = clip;
        musicVolume = volume;
        musicLoop = loop;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void StopMusic() override { musicClip = -1; }
    void StopEffects() override {}

    std::vector<std::string> names;
    std::vector<Played> effects;
    int musicClip = -1;
    float musicVolume = 0;
    bool musicLoop = false;
};
