/*
 * Checks how Music changes tracks, by running the engine for set times and reading the clip and
 * volume that reached the null audio device. A change lowers the volume in five steps of 0.1 s,
 * then starts the new track at the player's chosen volume. The tests also cover requests during a
 * fade, switching music off and on, and a fade cut short. Timing matters: the volume drops at once
 * on Play, and the new clip starts half a second later.
 */
#include "platform/null/NullAudio.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/sound/SoundTestFixture.h"

namespace {

struct MusicPlayer : SoundTestFixture {
    // Plays `type` and runs the whole fade, so it is playing at full volume.
    void StartPlaying(Music::Track type) {
        music->Play(type);
        // Five steps of 0.1 s make 0.5 s, and the rest is a margin.
        Run(0.6f);
        ASSERT_EQ(audio().musicClip, MusicClip(type));
        ASSERT_TRUE(music->IsPlaying());
    }
};

}  // namespace

TEST_F(MusicPlayer, ChangeFadesOutInTenthSecondStepsThenStartsAtFullVolume) {
    StartPlaying(Music::Track::Level1);
    music->Play(Music::Track::Level2);
    // Each step lowers the volume by 0.2 and waits 0.1 s; the old track plays meanwhile.
    for (float expected : {0.8f, 0.6f, 0.4f, 0.2f, 0.f}) {
        // The first value is checked before any time has passed, so 0.8 must be set by Play
        // itself.
        SCOPED_TRACE(expected);
        EXPECT_NEAR(audio().musicVolume, expected, 1e-5f);
        EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level1));
        Run(0.1f);
    }
    EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level2));
    EXPECT_FLOAT_EQ(audio().musicVolume, 1.f);
    EXPECT_TRUE(audio().musicLoop);
    EXPECT_EQ(music->currentType, Music::Track::Level2);
}

TEST_F(MusicPlayer, SameTrackAlreadyPlayingOrNoneDoesNothing) {
    StartPlaying(Music::Track::Level2);
    for (auto type : {Music::Track::Level2, Music::Track::None}) {
        music->Play(type);
        // One step is enough to catch an unwanted fade, whose first drop comes at once.
        f.engine.Step();
        EXPECT_FLOAT_EQ(audio().musicVolume, 1.f);
        EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level2));
    }
}

TEST_F(MusicPlayer, RequestDuringAFadeChangesWhereItEnds) {
    StartPlaying(Music::Track::Home);
    music->Play(Music::Track::Level1);
    Run(0.2f);
    music->Play(Music::Track::Level3);
    // 0.2 s and 0.3 s add up to one fade of 0.5 s, so the second request may only swap the target
    // and must not start the fade again.
    Run(0.3f);
    EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level3));
    EXPECT_FLOAT_EQ(audio().musicVolume, 1.f);
    Run(1.f);  // and no second fade follows
    EXPECT_FLOAT_EQ(audio().musicVolume, 1.f);
    EXPECT_EQ(music->currentType, Music::Track::Level3);
}

TEST_F(MusicPlayer, DisabledChangeStopsTheTrackAndKeepsTheType) {
    StartPlaying(Music::Track::Level1);
    Music::SetEnabled(f.engine, false, false);
    EXPECT_TRUE(music->IsPlaying());  // stored only, not applied
    music->Play(Music::Track::Level2);
    Run(0.6f);
    EXPECT_EQ(audio().musicClip, -1);
    EXPECT_FALSE(music->IsPlaying());
    // Level2 never started, so the type still names the last track that played.
    EXPECT_EQ(music->currentType, Music::Track::Level1);
}

TEST_F(MusicPlayer, ToggleOffStopsAtOnceAndOnRestartsTheCurrentType) {
    StartPlaying(Music::Track::Home);
    Music::SetEnabled(f.engine, false, true);
    EXPECT_FALSE(Music::IsEnabled());
    // The default is the opposite of the expected value, so a setting that was not stored fails.
    // The check after switching on does the same with false.
    EXPECT_FALSE(Preferences::GetBool(PrefKeys::MUSIC_ENABLED, true));
    EXPECT_EQ(audio().musicClip, -1);

    Music::SetEnabled(f.engine, true, true);
    EXPECT_TRUE(Preferences::GetBool(PrefKeys::MUSIC_ENABLED, false));
    Run(0.6f);
    EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Home));
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(MusicPlayer, FadeCutShortByDeactivationDoesNotBlockTheNextChange) {
    StartPlaying(Music::Track::Home);
    music->Play(Music::Track::Level1);
    // Deactivation stops the fade midway. If Music still believed a fade was running, the next
    // Play would only change the target of a fade that never ends.
    music->object().SetActive(false);
    music->object().SetActive(true);
    music->Play(Music::Track::Level2);
    Run(0.6f);
    EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level2));
}

TEST_F(MusicPlayer, MusicVolumeIsFullForTheFadeAndReachesTheMixerAtOnce) {
    PlayerSettings::SetMusicVolume(0.5f);
    StartPlaying(Music::Track::Level1);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.5f);
    // Moving the slider while a track plays changes it at once.
    PlayerSettings::SetMusicVolume(0.8f);
    music->ApplyVolume();
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.8f);
    // A fade steps down from the chosen volume, not from full.
    music->Play(Music::Track::Level2);
    // The first step takes a fifth off the chosen volume: 0.8 * 0.8 = 0.64. A fade from full
    // volume would show 0.8 here.
    EXPECT_NEAR(audio().musicVolume, 0.8f * 0.8f, 1e-5f);
    Run(0.6f);
    EXPECT_EQ(audio().musicClip, MusicClip(Music::Track::Level2));
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.8f);
    // 0.8f widened to double is about 0.8000000119, which this comparison rejects, so the stored
    // number has to be the decimal 0.8.
    EXPECT_DOUBLE_EQ(Preferences::GetDouble(PrefKeys::MUSIC_VOLUME, 1.0), 0.8);
}
