/*
 * Checks that each preference key is stored in the form the key table names for it. A case holds a
 * key, its encoding, the call that writes it and the text expected back. The one parameterized
 * test runs that call and then looks into the raw store, past the Preferences layer, to see
 * whether the value is encrypted, plain text, a plain number or a plain integer. A new key needs
 * an entry in the key table and a case here that writes it the way the game does.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "platform/store/PrefsStore.h"
#include "shell/prefs/ActionTimes.h"
#include "shell/prefs/AdFree.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/PrefsFixture.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/RemoteConfig.h"
#include "shell/prefs/Rubies.h"

namespace {

// Each key is written by the operation the game uses for it; the stored form must match the
// encoding the key table gives, which is what the support dump relies on.
struct KeyCase {
    std::string key;
    PrefEncoding encoding;
    // Kept as a function so that the write happens inside the test body, once the fixture's store
    // and clock are in place.
    std::function<void()> write;
    std::string expectedText;  // the text the game reads back
};

class KeyTable : public PrefsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, StoredFormMatchesTheEncoding) {
    const KeyCase& c = GetParam();
    // The table must agree with the case before anything is written; otherwise the switch below
    // would check the wrong form.
    ASSERT_EQ(PrefKeys::EncodingOf(c.key), c.encoding);
    // The quarter second shows that time stamps keep their fraction, and it has an exact binary
    // form, so the text 1700000000.25 can be compared literally.
    SetClock(1700000000.25);
    c.write();
    auto stored = store.Get(c.key);
    ASSERT_TRUE(stored) << c.key << " was not written";
    switch (c.encoding) {
        case PrefEncoding::EncryptedInt:
        case PrefEncoding::EncryptedBool:
        case PrefEncoding::EncryptedText:
            // Two checks are needed: the raw text must differ from the value, and opening it must
            // give the value back. Booleans are written as 1 and 0, so they share this path with
            // integers and texts.
            EXPECT_NE(store.GetText(c.key), c.expectedText);
            EXPECT_EQ(Opened(c.key), c.expectedText);
            break;
        case PrefEncoding::PlainText:
        case PrefEncoding::PlainNumber:
            EXPECT_EQ(store.GetText(c.key), c.expectedText);
            break;
        case PrefEncoding::PlainInt:
            // Held as an integer in the store, not as text, so it is converted only for the
            // comparison.
            EXPECT_EQ(std::to_string(*store.GetInteger(c.key)), c.expectedText);
            break;
        case PrefEncoding::Unknown:
            // No case may expect Unknown, since a key the game writes has to be in the table.
            FAIL();
    }
}

// Lives at namespace scope so that the lambda below can use it without a capture. It has to be a
// document that GameConfig accepts, because a refused one is not stored.
const std::string kConfig = "{\"adPeriod\":5}";

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"current_level", PrefEncoding::EncryptedInt, [] { Progress::SetCurrentLevel(4); },
                "4"},
        KeyCase{"unlocked_level", PrefEncoding::EncryptedInt, [] { Progress::SetUnlockLevel(6); },
                "6"},
        KeyCase{"num_star_level_12", PrefEncoding::EncryptedInt,
                [] { Progress::SetNumStar(12, 3); }, "3"},
        KeyCase{"best_score_level_12", PrefEncoding::EncryptedInt,
                [] { Progress::SetBestScore(12, 45678); }, "45678"},
        KeyCase{"num_attempt_level_12", PrefEncoding::EncryptedInt,
                [] { PlayerRecords::IncreaseNumAttempts(12); }, "1"},
        KeyCase{"show_tip_level_12", PrefEncoding::EncryptedBool,
                [] { PlayerRecords::ShowTip(12); }, "1"},
        KeyCase{"coins", PrefEncoding::EncryptedInt, [] { Rubies::SetBalance(25); }, "25"},
        KeyCase{"booster_3_number", PrefEncoding::EncryptedInt,
                [] { PlayerRecords::SetBoosterNumber(3, 9); }, "9"},
        KeyCase{"sound_enabled", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("sound_enabled", false); }, "0"},
        KeyCase{"music_enabled", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("music_enabled", true); }, "1"},
        KeyCase{"relaxed_star_level_12", PrefEncoding::EncryptedBool,
                [] { Progress::SetRelaxedStars(12, true); }, "1"},
        KeyCase{"music_volume", PrefEncoding::PlainNumber,
                [] { PlayerSettings::SetMusicVolume(0.25f); }, "0.25"},
        KeyCase{"effects_volume", PrefEncoding::PlainNumber,
                [] { PlayerSettings::SetEffectsVolume(0.5f); }, "0.5"},
        KeyCase{"fullscreen", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetFullscreen(true); }, "1"},
        KeyCase{"relaxed_speed", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetRelaxedSpeed(true); }, "1"},
        KeyCase{"aim_guide", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetAimGuide(false); }, "0"},
        KeyCase{"high_contrast_balls", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetHighContrastBalls(true); }, "1"},
        KeyCase{"reduced_flashing", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetReducedFlashing(true); }, "1"},
        KeyCase{"analytics_enabled", PrefEncoding::EncryptedBool,
                [] { PlayerSettings::SetAnalytics(false); }, "0"},
        KeyCase{"window_x", PrefEncoding::PlainNumber,
                [] {
                    // One call writes all four window keys, so this and the next three cases use
                    // the same rectangle and each checks one part of it. The x of -40 shows that a
                    // negative position is kept, as for a window partly off the left edge.
                    PlayerSettings::SetWindow({-40, 30, 1000, 600});
                },
                "-40"},
        KeyCase{"window_y", PrefEncoding::PlainNumber,
                [] {
                    PlayerSettings::SetWindow({-40, 30, 1000, 600});
                },
                "30"},
        KeyCase{"window_width", PrefEncoding::PlainNumber,
                [] {
                    PlayerSettings::SetWindow({-40, 30, 1000, 600});
                },
                "1000"},
        KeyCase{"window_height", PrefEncoding::PlainNumber,
                [] {
                    PlayerSettings::SetWindow({-40, 30, 1000, 600});
                },
                "600"},
        KeyCase{"is_guide_Booster_done", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("is_guide_Booster_done", true); }, "1"},
        KeyCase{"rate_game", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("rate_game", true); }, "1"},
        KeyCase{"remove_ads", PrefEncoding::EncryptedBool, [] { AdFree::Set(true); }, "1"},
        KeyCase{"levelCanon", PrefEncoding::EncryptedInt,
                [] { Preferences::SetInt("levelCanon", 1); }, "1"},
        KeyCase{"com.example.other_rewarded", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("com.example.other_rewarded", true); }, "1"},
        KeyCase{"com.example.other_clicked_install", PrefEncoding::EncryptedBool,
                [] { Preferences::SetBool("com.example.other_clicked_install", true); }, "1"},
        KeyCase{"ask_rate_time", PrefEncoding::PlainNumber, [] { PlayerRecords::SetAskRateTime(); },
                "1700000000.25"},
        KeyCase{"free_rubies_time", PrefEncoding::PlainNumber,
                [] { ActionTimes::Start("free_rubies"); }, "1700000000.25"},
        KeyCase{"videoclick", PrefEncoding::PlainInt,
                [] { Preferences::Store().SetInteger("videoclick", 3); }, "3"},
        KeyCase{"game_config_v1", PrefEncoding::PlainText,
                [] {
                    // OnFetched is called directly with the body, so the case needs neither a
                    // server nor an Http object. The API version must be set first because it is
                    // the end of the key.
                    RemoteConfig controller;
                    controller.apiVersion = "v1";
                    controller.OnFetched(kConfig);
                },
                kConfig},
        KeyCase{"promotes_v1", PrefEncoding::PlainText,
                [] {
                    // SetString encrypts while encryption is on, so it is switched off just for
                    // this write. The switch is shared state and has to go back on, or later
                    // writes would be stored in plain form.
                    Preferences::SetEncryption(false);
                    Preferences::SetString("promotes_v1", "[]");
                    Preferences::SetEncryption(true);
                },
                "[]"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so com.example.other_rewarded
        // becomes com_example_other_rewarded. Names must also stay distinct, so two keys that
        // differ only in punctuation would clash.
        std::string name;
        // Read as unsigned char because isalnum is undefined for negative values.
        for (unsigned char ch : info.param.key)
            name += std::isalnum(ch) ? char(ch) : '_';
        return name;
    });

TEST(PrefKeysTable, NamesChosenElsewhereAreUnknown) {
    // A fixed part alone is not a key: booster_3_number and free_rubies_time are known, but
    // booster_ lacks its number and ending, and _time has no action name in front.
    EXPECT_EQ(PrefKeys::EncodingOf("difficulty_group"), PrefEncoding::Unknown);
    EXPECT_EQ(PrefKeys::EncodingOf("booster_"), PrefEncoding::Unknown);
    EXPECT_EQ(PrefKeys::EncodingOf("_time"), PrefEncoding::Unknown);
}

}  // namespace
