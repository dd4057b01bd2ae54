#include "shell/PrefsCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/CurrencyController.h"
#include "shell/LevelController.h"
#include "shell/PrefsSession.h"
#include "shell/TavlonUtils.h"
#include "shell/prefs/PrefsFixture.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

using nlohmann::json;

namespace {

using PrefsDump = PrefsTest;

TEST_F(PrefsDump, ShowsEveryKeyDecodedByItsEncoding) {
    LevelController::SetCurrentLevel(1);
    LevelController::SetUnlockLevel(3);
    LevelController::SetNumStar(2, 3);
    CurrencyController::SetBalance(10);
    Tavlon::Utils::SetBoosterNumber(0, 2);
    Tavlon::Utils::ShowTip(2);
    CPlayerPrefs::SetDouble("ask_rate_time", 1712000000.5);
    CPlayerPrefs::Store().SetInteger("videoclick", 3);
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::SetString("game_config_v1", "{\"adPeriod\":1}");
    CPlayerPrefs::useRijndael(true);
    CPlayerPrefs::SetInt("difficulty_group", 2);
    CPlayerPrefs::SetString("player_name", "Ann");
    store.SetText("rate_game", "tampered");

    std::ostringstream out;
    LogCapture log;
    EXPECT_EQ(PrefsCommand::Dump(out), 0);
    const json expected = {{"current_level", 1},
                           {"unlocked_level", 3},
                           {"num_star_level_2", 3},
                           {"coins", 10},
                           {"booster_0_number", 2},
                           {"show_tip_level_2", true},
                           {"ask_rate_time", 1712000000.5},
                           {"videoclick", 3},
                           {"game_config_v1", "{\"adPeriod\":1}"},
                           {"difficulty_group", 2},
                           {"player_name", "Ann"},
                           {"rate_game", nullptr}};
    EXPECT_EQ(json::parse(out.str()), expected) << out.str();
}

TEST_F(PrefsDump, GetPrintsOneValueOrFails) {
    CurrencyController::SetBalance(17);
    std::ostringstream out, err;
    EXPECT_EQ(PrefsCommand::Get("coins", out, err), 0);
    EXPECT_EQ(out.str(), "17\n");
    EXPECT_EQ(PrefsCommand::Get("nothing", out, err), 1);
    EXPECT_NE(err.str().find("nothing"), std::string::npos);
}

TEST_F(PrefsDump, FreshStoreIsAnEmptyObject) {
    std::ostringstream out;
    PrefsCommand::Dump(out);
    EXPECT_EQ(json::parse(out.str()), json::object());
}

// The whole path the game takes: a file in the data folder and a key from the password.
TEST(PrefsSessionTest, ValuesOpenInALaterRunOnlyWithTheSamePassword) {
    TempDir data;
    {
        PrefsSession session(data.path(), "first password");
        ASSERT_TRUE(session.IsPersistent());
        CurrencyController::SetBalance(33);
        LevelController::SetNumStar(1, 2);
    }
    {
        PrefsSession session(data.path(), "first password");
        EXPECT_EQ(CurrencyController::GetBalance(), 33);
        EXPECT_EQ(LevelController::GetNumStar(1, 0), 2);
    }
    LogCapture log;
    PrefsSession other(data.path(), "another password");
    EXPECT_EQ(CurrencyController::GetBalance(), 10);
    EXPECT_EQ(log.Count("does not open"), 1);
}

TEST(PrefsSessionTest, MissingPasswordLeavesTheFileAlone) {
    TempDir data;
    LogCapture log;
    {
        PrefsSession session(data.path(), "");
        EXPECT_FALSE(session.IsPersistent());
        CurrencyController::SetBalance(5);
        EXPECT_EQ(CurrencyController::GetBalance(), 5);
    }
    EXPECT_EQ(log.Count("prefs_password"), 1);
    EXPECT_FALSE(std::filesystem::exists(data.File("prefs.sqlite")));
    CPlayerPrefs::DeleteAll();
}

}  // namespace
