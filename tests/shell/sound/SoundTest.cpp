/*
 * Exercises the sound player against a null audio device that records the clip and volume of what
 * was played. The tests steer the player through its clip tables, the volume given to Play and the
 * stored preferences, then read the record back. Players are looked up by engine, so two engines
 * in one process each find their own. Tests that play sounds step the engine first, because the
 * player reads its enabled setting on its first frame.
 */
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/null/NullAudio.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/sound/SoundTestFixture.h"

using SoundPlayer = SoundTestFixture;

TEST_F(SoundPlayer, LatestCreatedIsTheRunsPlayer) {
    EXPECT_EQ(Sound::Of(f.engine), sound);
    // The fixture has already added one player to this engine, so this is the second and the
    // lookup moves to it.
    auto& second = f.scene().CreateObject("second").AddComponent<Sound>();
    EXPECT_EQ(Sound::Of(f.engine), &second);
}

TEST_F(SoundPlayer, EachRunPlaysThroughItsOwnPlayers) {
    EXPECT_EQ(Sound::Of(f.engine), sound);
    EXPECT_EQ(Music::Of(f.engine), music);
    EngineFixture other;
    EXPECT_EQ(Sound::Of(other.engine), nullptr) << "a new run has no player until it makes one";
    Object& theirs = other.scene().CreateObject("services");
    Sound& otherSound = theirs.AddComponent<Sound>();
    Music& otherMusic = theirs.AddComponent<Music>();
    EXPECT_EQ(Sound::Of(other.engine), &otherSound);
    EXPECT_EQ(Music::Of(other.engine), &otherMusic);
    EXPECT_EQ(Sound::Of(f.engine), sound) << "the first run keeps its own";
    EXPECT_EQ(Music::Of(f.engine), music);
    other.scene().Destroy(theirs);
    other.engine.Step();
    // After its player is gone the lookup gives null; it does not fall back to the player of the
    // other engine.
    EXPECT_EQ(Sound::Of(other.engine), nullptr);
    EXPECT_EQ(Sound::Of(f.engine), sound);
}

TEST_F(SoundPlayer, PlaySetsTheVolumeThatLaterClicksKeep) {
    f.engine.Step();
    sound->Play(Sound::Effect::Explosion, Sound::kGameVolume);
    // PlayButton takes no volume, so the click uses the one left by the last Play, here
    // kGameVolume, heard as 0.5.
    sound->PlayButton();
    ASSERT_EQ(audio().effects.size(), 2u);
    EXPECT_EQ(audio().effects[0].clip, EffectClip(Sound::Effect::Explosion));
    EXPECT_FLOAT_EQ(audio().effects[0].volume, 0.5f);
    EXPECT_EQ(audio().effects[1].clip, kClick);
    EXPECT_FLOAT_EQ(audio().effects[1].volume, 0.5f);
}

TEST_F(SoundPlayer, EachIdentifierPlaysItsOwnClip) {
    f.engine.Step();
    for (auto type : {Sound::Effect::Shoot, Sound::Effect::CannonHit, Sound::Effect::Warning}) {
        sound->Play(type, 0.5f);
        // The list grows through the loop, so the newest entry is the one to compare. Clip ids are
        // 100 + identifier, so picking a neighbouring table entry would show.
        EXPECT_EQ(audio().effects.back().clip, EffectClip(type));
    }
}

TEST_F(SoundPlayer, DisabledOnTheFirstFrameIsSilentButKeepsTheVolume) {
    Preferences::SetBool(PrefKeys::SOUND_ENABLED, false);
    f.engine.Step();  // the player's first frame reads the setting
    EXPECT_TRUE(sound->Muted());
    sound->Play(Sound::Effect::Win, 0.3f);
    sound->PlayButton();
    EXPECT_TRUE(audio().effects.empty());
    // Play keeps its volume even while muted, so 0.3 is there for later clicks.
    EXPECT_FLOAT_EQ(sound->Volume(), 0.3f);
}

TEST_F(SoundPlayer, SwitchingTakesEffectAtOnceAndPersists) {
    f.engine.Step();
    Sound::SetEnabled(f.engine, false);
    EXPECT_FALSE(Sound::IsEnabled());
    // The fallback is the opposite of the expected value, so a setting that was never written
    // would fail here. The check after switching on does the same.
    EXPECT_FALSE(Preferences::GetBool(PrefKeys::SOUND_ENABLED, true));
    sound->Play(Sound::Effect::Hit, 0.5f);
    EXPECT_TRUE(audio().effects.empty());

    Sound::SetEnabled(f.engine, true);
    EXPECT_TRUE(Preferences::GetBool(PrefKeys::SOUND_ENABLED, false));
    sound->Play(Sound::Effect::Hit, 0.5f);
    ASSERT_EQ(audio().effects.size(), 1u);
    EXPECT_EQ(audio().effects[0].clip, EffectClip(Sound::Effect::Hit));
}

TEST_F(SoundPlayer, MissingClipsAreSilentAndAShortTableIsReported) {
    std::vector<std::string> logged;
    Log::Sink previous = Log::SetSink([&](const std::string& line) { logged.push_back(line); });
    f.engine.Step();
    // An entry of -1 means the effect has no clip: nothing is played and nothing is logged.
    sound->effectClips[static_cast<int>(Sound::Effect::Ghost)] = -1;
    sound->Play(Sound::Effect::Ghost, 0.5f);
    EXPECT_TRUE(logged.empty());
    // Three entries cover identifiers 0 to 2 only, so Warning lies past the end of the table, and
    // that is logged.
    sound->effectClips.resize(3);
    sound->Play(Sound::Effect::Warning, 0.5f);
    sound->buttonClips.clear();
    sound->PlayButton();
    // The sink refers to the local list, so it is put back before the ASSERT below, which may
    // leave the test early.
    Log::SetSink(previous);
    EXPECT_TRUE(audio().effects.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("31"), std::string::npos);
}

TEST_F(SoundPlayer, EffectsVolumeScalesEveryEffectAndClickAndPersists) {
    f.engine.Step();
    // A stored volume outside 0..1 (a damaged or hand-edited store) reads as the nearest end.
    const struct {
        double stored;
        float heard;
    } cases[] = {{1.0, 0.5f}, {0.4, 0.2f}, {0.0, 0.f}, {7.0, 0.5f}, {-3.0, 0.f}};
    // The heard volume is the stored one, clamped to 0..1, times kGameVolume: 0.4 gives 0.4 * 0.5
    // = 0.2, while 7 counts as 1 and gives 0.5. There is no step between storing and playing, so a
    // new volume must work at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        audio().effects.clear();
        Preferences::SetDouble(PrefKeys::EFFECTS_VOLUME, c.stored);
        sound->Play(Sound::Effect::Hit, Sound::kGameVolume);
        sound->PlayButton();
        ASSERT_EQ(audio().effects.size(), 2u);
        EXPECT_FLOAT_EQ(audio().effects[0].volume, c.heard);
        EXPECT_FLOAT_EQ(audio().effects[1].volume, c.heard);
    }
    PlayerSettings::SetEffectsVolume(0.25f);
    EXPECT_DOUBLE_EQ(Preferences::GetDouble(PrefKeys::EFFECTS_VOLUME, 1.0), 0.25);
    // The switch still silences whatever the volume.
    Sound::SetEnabled(f.engine, false);
    audio().effects.clear();
    sound->Play(Sound::Effect::Hit, Sound::kGameVolume);
    EXPECT_TRUE(audio().effects.empty());
}
