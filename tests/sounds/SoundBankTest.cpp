#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/null/NullAudio.h"
#include "sounds/Sequencer.h"
#include "sounds/SoundBank.h"

namespace {

// The one identifier without a sound: nothing ever played it.
constexpr int kFreeEffect = 18;

struct Named {
    std::string name;
    const SoundClip* clip;
    bool loops;
};

// Synthesising everything takes a moment in a debug build, so the suite does it once.
class SoundBankTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { clips_ = new SoundBank::Clips(SoundBank::Synthesise()); }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }

    static std::vector<Named> All() {
        std::vector<Named> all;
        for (int i = 0; i < Sound::kOthersCount; ++i) {
            if (i == kFreeEffect) continue;
            all.push_back(
                {SoundBank::OtherName(static_cast<Sound::Effect>(i)), &clips_->others[i], false});
        }
        all.push_back({SoundBank::ButtonName(Sound::Button::Default), &clips_->buttons[0], false});
        for (int i = 1; i < Music::kTypeCount; ++i) {
            all.push_back(
                {SoundBank::MusicName(static_cast<Music::Track>(i)), &clips_->music[i], true});
        }
        return all;
    }

    static SoundBank::Clips* clips_;
};

SoundBank::Clips* SoundBankTest::clips_ = nullptr;

float Peak(const SoundClip& c) {
    int peak = 0;
    for (int16_t s : c.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.f;
}

float Mean(const SoundClip& c) {
    double sum = 0;
    for (int16_t s : c.samples)
        sum += s;
    return static_cast<float>(sum / c.samples.size() / 32767.0);
}

// Root mean square of the step from one sample to the next: how big an ordinary step is.
float TypicalStep(const SoundClip& c) {
    double sum = 0;
    for (size_t i = 1; i < c.samples.size(); ++i) {
        const double d = c.samples[i] - c.samples[i - 1];
        sum += d * d;
    }
    return static_cast<float>(std::sqrt(sum / (c.samples.size() - 1)));
}

// Correlation of the first fifth of a second of two clips: 1 for copies.
float Likeness(const SoundClip& a, const SoundClip& b) {
    const size_t n = std::min({a.samples.size(), b.samples.size(), size_t{8820}});
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += double(a.samples[i]) * b.samples[i];
        aa += double(a.samples[i]) * a.samples[i];
        bb += double(b.samples[i]) * b.samples[i];
    }
    return aa > 0 && bb > 0 ? static_cast<float>(ab / std::sqrt(aa * bb)) : 1.f;
}

}  // namespace

TEST_F(SoundBankTest, EveryIdentifierHasAnAudibleCleanClip) {
    for (const Named& n : All()) {
        SCOPED_TRACE(n.name);
        const SoundClip& c = *n.clip;
        ASSERT_FALSE(c.samples.empty());
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_EQ(c.channels, 1);
        EXPECT_GT(Peak(c), 0.3f);               // clearly audible
        EXPECT_LT(Peak(c), 0.95f);              // headroom, never clipped
        EXPECT_LT(std::fabs(Mean(c)), 0.005f);  // no offset
        if (!n.loops) {
            EXPECT_LT(c.Seconds(), 2.f);
            // One-shots start and end on silence, so they never click.
            EXPECT_LE(std::abs(c.samples.front()), 30);
            EXPECT_LE(std::abs(c.samples.back()), 30);
        }
    }
}

TEST_F(SoundBankTest, MusicLoopsWithoutAStepAtTheSeam) {
    for (const Named& n : All()) {
        if (!n.loops) continue;
        SCOPED_TRACE(n.name);
        const SoundClip& c = *n.clip;
        EXPECT_GE(c.Seconds(), 20.f);
        EXPECT_LE(c.Seconds(), 40.f);
        // The music is loud where it loops, so a cut would show; the wrap makes the step from
        // the last sample to the first as small as any other.
        const float seam = std::fabs(float(c.samples.front()) - float(c.samples.back()));
        EXPECT_LT(seam, 3.f * TypicalStep(c));
        EXPECT_GT(std::abs(c.samples.front()) + std::abs(c.samples.back()), 0);
    }
}

TEST_F(SoundBankTest, ClipsAreMutuallyDifferent) {
    const std::vector<Named> all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_LT(Likeness(*all[i].clip, *all[j].clip), 0.9f)
                << all[i].name << " sounds like " << all[j].name;
        }
    }
}

TEST_F(SoundBankTest, LoadGivesEachClipItsOwnIdUnderItsName) {
    NullAudio audio;
    const AudioClips ids = SoundBank::Load(audio);
    ASSERT_EQ(ids.others.size(), size_t{Sound::kOthersCount});
    ASSERT_EQ(ids.buttons.size(), size_t{Sound::kButtonCount});
    ASSERT_EQ(ids.music.size(), size_t{Music::kTypeCount});
    EXPECT_EQ(ids.music[0], -1);  // None
    EXPECT_EQ(ids.others[kFreeEffect], -1);
    EXPECT_TRUE(clips_->others[kFreeEffect].samples.empty());
    EXPECT_EQ(audio.names.size(),
              size_t{Sound::kOthersCount - 1 + Sound::kButtonCount + Music::kTypeCount - 1});
    EXPECT_EQ(audio.names[ids.others[static_cast<int>(Sound::Effect::CannonHit)]],
              "sound_cannonxuathien");
    EXPECT_EQ(audio.names[ids.buttons[0]], "button_Default");
    EXPECT_EQ(audio.names[ids.music[static_cast<int>(Music::Track::Level3)]], "music_Main3");
}
