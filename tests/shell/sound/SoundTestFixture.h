#pragma once
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "shell/prefs/Preferences.h"
#include "shell/sound/AudioClips.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

// A headless engine with both players on one object, fed clip ids 100 + identifier for
// effects, 200 for the click and 300 + type for music, and fresh preferences.
struct SoundTestFixture : ::testing::Test {
    EngineFixture f;
    Sound* sound = nullptr;
    Music* music = nullptr;

    static constexpr int kClick = 200;
    static int EffectClip(Sound::Effect type) { return 100 + static_cast<int>(type); }
    static int MusicClip(Music::Track type) { return 300 + static_cast<int>(type); }

    void SetUp() override {
        Preferences::DeleteAll();
        AudioClips clips;
        for (int i = 0; i < Sound::kOthersCount; ++i)
            clips.others.push_back(100 + i);
        clips.buttons = {kClick};
        clips.music = {-1};
        for (int i = 1; i < Music::kTypeCount; ++i)
            clips.music.push_back(300 + i);
        Object& services = f.scene().CreateObject("services");
        sound = &services.AddComponent<Sound>();
        music = &services.AddComponent<Music>();
        clips.AssignTo(*sound);
        clips.AssignTo(*music);
    }
    void TearDown() override { Preferences::DeleteAll(); }

    NullAudio& audio() { return f.audio; }
    // Steps until `seconds` of game time have passed.
    void Run(float seconds) { f.engine.RunFor(seconds); }
};
