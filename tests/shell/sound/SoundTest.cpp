#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/null/NullAudio.h"
#include "shell/PrefKeys.h"
#include "shell/sound/SoundTestFixture.h"

using SoundPlayer = SoundTestFixture;

TEST_F(SoundPlayer, LatestCreatedIsTheInstance) {
    EXPECT_EQ(Sound::instance, sound);
    auto& second = f.scene().CreateObject("second").AddComponent<Sound>();
    EXPECT_EQ(Sound::instance, &second);
}

TEST_F(SoundPlayer, PlaySetsTheVolumeThatLaterClicksKeep) {
    f.engine.Step();
    sound->Play(Sound::Others::Explosion, Sound::kGameVolume);
    sound->PlayButton();
    ASSERT_EQ(audio().effects.size(), 2u);
    EXPECT_EQ(audio().effects[0].clip, EffectClip(Sound::Others::Explosion));
    EXPECT_FLOAT_EQ(audio().effects[0].volume, 0.5f);
    EXPECT_EQ(audio().effects[1].clip, kClick);
    EXPECT_FLOAT_EQ(audio().effects[1].volume, 0.5f);
}

TEST_F(SoundPlayer, EachIdentifierPlaysItsOwnClip) {
    f.engine.Step();
    for (auto type :
         {Sound::Others::Shoot, Sound::Others::cannonxuathien, Sound::Others::canhbao}) {
        sound->Play(type, 0.5f);
        EXPECT_EQ(audio().effects.back().clip, EffectClip(type));
    }
}

TEST_F(SoundPlayer, DisabledOnTheFirstFrameIsSilentButKeepsTheVolume) {
    CPlayerPrefs::SetBool(PrefKeys::SOUND_ENABLED, false);
    f.engine.Step();  // the player's first frame reads the setting
    EXPECT_TRUE(sound->Muted());
    sound->Play(Sound::Others::Win, 0.3f);
    sound->PlayButton();
    EXPECT_TRUE(audio().effects.empty());
    EXPECT_FLOAT_EQ(sound->Volume(), 0.3f);
}

TEST_F(SoundPlayer, SwitchingTakesEffectAtOnceAndPersists) {
    f.engine.Step();
    Sound::SetEnabled(false);
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::SOUND_ENABLED, true));
    sound->Play(Sound::Others::Hit, 0.5f);
    EXPECT_TRUE(audio().effects.empty());

    Sound::SetEnabled(true);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::SOUND_ENABLED, false));
    sound->Play(Sound::Others::Hit, 0.5f);
    ASSERT_EQ(audio().effects.size(), 1u);
    EXPECT_EQ(audio().effects[0].clip, EffectClip(Sound::Others::Hit));
}

TEST_F(SoundPlayer, MissingClipsAreSilentAndAShortTableIsReported) {
    std::vector<std::string> logged;
    Log::Sink previous = Log::SetSink([&](const std::string& line) { logged.push_back(line); });
    f.engine.Step();
    sound->otherClips[static_cast<int>(Sound::Others::ghost)] = -1;
    sound->Play(Sound::Others::ghost, 0.5f);
    EXPECT_TRUE(logged.empty());
    sound->otherClips.resize(3);
    sound->Play(Sound::Others::canhbao, 0.5f);
    sound->buttonClips.clear();
    sound->PlayButton();
    Log::SetSink(previous);
    EXPECT_TRUE(audio().effects.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("31"), std::string::npos);
}
