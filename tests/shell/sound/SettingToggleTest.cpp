/*
 * Checks that a settings toggle takes its state from the stored preference and that a click
 * changes the picture, the setting and what is heard together. Toggle builds on the sound fixture,
 * whose known clip ids show what was played, and records every reported picture in order. The
 * tests step the engine after making a toggle and before clicking it, so the stored value has been
 * read by then.
 */
#include <vector>

#include "platform/null/NullAudio.h"
#include "shell/PrefKeys.h"
#include "shell/SettingToggle.h"
#include "shell/sound/SoundTestFixture.h"

namespace {

struct Toggle : SoundTestFixture {
    std::vector<bool> pictures;
    SettingToggle& Make(SettingToggle::Setting setting) {
        auto& toggle = f.scene().CreateObject("toggle").AddComponent<SettingToggle>(setting);
        // Set before the first step, so the picture reported on that step is recorded too.
        toggle.onPictureChanged = [this](bool on) { pictures.push_back(on); };
        return toggle;
    }
};

}  // namespace

TEST_F(Toggle, ShowsTheStoredSettingOnItsFirstFrame) {
    struct Case {
        SettingToggle::Setting setting;
        const char* key;
    };
    for (Case c : {Case{SettingToggle::Setting::Music, PrefKeys::MUSIC_ENABLED},
                   Case{SettingToggle::Setting::Sound, PrefKeys::SOUND_ENABLED}}) {
        SCOPED_TRACE(c.key);
        // Both cases share one fixture, so pictures left from the first would be counted in the
        // second.
        pictures.clear();
        CPlayerPrefs::SetBool(c.key, false);
        SettingToggle& toggle = Make(c.setting);
        f.engine.Step();
        EXPECT_FALSE(toggle.isOn);
        EXPECT_EQ(pictures, std::vector<bool>{false});
    }
}

TEST_F(Toggle, MusicClickStopsTheTrackAndClicksAudibly) {
    music->Play(Music::Type::Home);
    SettingToggle& toggle = Make(SettingToggle::Setting::Music);
    Run(0.6f);
    toggle.OnClick();
    EXPECT_FALSE(toggle.isOn);
    // The first entry comes from the first frame, the second from the click.
    EXPECT_EQ(pictures, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Music::IsEnabled());
    EXPECT_EQ(audio().musicClip, -1);
    ASSERT_EQ(audio().effects.size(), 1u);
    EXPECT_EQ(audio().effects[0].clip, kClick);
}

TEST_F(Toggle, SoundClickIsHeardOnlyWhenSwitchingOn) {
    SettingToggle& toggle = Make(SettingToggle::Setting::Sound);
    f.engine.Step();
    toggle.OnClick();  // off: the confirming click is already muted
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_TRUE(audio().effects.empty());
    toggle.OnClick();  // on again
    EXPECT_TRUE(Sound::IsEnabled());
    ASSERT_EQ(audio().effects.size(), 1u);
    EXPECT_EQ(audio().effects[0].clip, kClick);
}
