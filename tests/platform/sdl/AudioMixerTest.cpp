#include "platform/sdl/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int16_t> Mixed(AudioMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames));
    mixer.Mix(out.data(), frames);
    return out;
}
}  // namespace

// Effects add up at their volumes, on both sides alike, and a sum too loud is held at the
// limit instead of wrapping round.
TEST(AudioMixer, EffectsAddUpAtTheirVolumesAndClipAtTheLimit) {
    AudioMixer mixer(44100);
    std::vector<int16_t> loud(100, 30000), quiet(50, 1000);
    mixer.PlayEffect({quiet.data(), quiet.size()}, 0.5f);
    std::vector<int16_t> out = Mixed(mixer, 60);
    EXPECT_EQ(out[0], 500);
    EXPECT_EQ(out[1], 500) << "right side";
    EXPECT_EQ(out[2 * 55], 0) << "the effect ended";
    EXPECT_EQ(mixer.EffectsPlaying(), 0u);
    mixer.PlayEffect({loud.data(), loud.size()}, 1);
    mixer.PlayEffect({loud.data(), loud.size()}, 1);
    EXPECT_EQ(Mixed(mixer, 10)[0], 32767);
    mixer.StopEffects();
    EXPECT_EQ(Mixed(mixer, 10)[0], 0);
}

TEST(AudioMixer, AFullMixerGivesTheOldestEffectsVoiceToTheNewest) {
    AudioMixer mixer(44100);
    std::vector<int16_t> first(1000, 100), others(1000, 1);
    mixer.PlayEffect({first.data(), first.size()}, 1);
    for (int i = 1; i < AudioMixer::kMostEffects; ++i)
        mixer.PlayEffect({others.data(), others.size()}, 1);
    EXPECT_EQ(Mixed(mixer, 1)[0], 100 + AudioMixer::kMostEffects - 1);
    mixer.PlayEffect({others.data(), others.size()}, 1);
    EXPECT_EQ(mixer.EffectsPlaying(), static_cast<size_t>(AudioMixer::kMostEffects));
    EXPECT_EQ(Mixed(mixer, 1)[0], AudioMixer::kMostEffects) << "the first effect was replaced";
}

// The music loops, and a new volume is reached smoothly within a few hundredths of a second
// instead of in one step.
TEST(AudioMixer, MusicLoopsAndItsVolumeGlides) {
    AudioMixer mixer(1000);  // a thousand samples a second keeps the numbers small
    std::vector<int16_t> track = {1000, 2000, 3000};
    mixer.PlayMusic({track.data(), track.size()}, 1, true);
    std::vector<int16_t> out = Mixed(mixer, 4);
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[2 * 3], 1000) << "back at the start";
    EXPECT_TRUE(mixer.PlaysMusic(track.data()));
    std::vector<int16_t> flat(100, 10000);
    mixer.PlayMusic({flat.data(), flat.size()}, 1, true);
    mixer.SetMusicVolume(0);
    out = Mixed(mixer, 40);
    EXPECT_LT(out[0], 10000);
    EXPECT_GT(out[0], 9000) << "one sample in, hardly quieter";
    EXPECT_EQ(out[2 * 35], 0) << "silent after the ramp of 30 samples";
    mixer.StopMusic();
    EXPECT_FALSE(mixer.PlaysMusic(flat.data()));
}
