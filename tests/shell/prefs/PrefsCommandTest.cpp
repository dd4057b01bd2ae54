/*
 * Checks the command that prints stored preferences, and the session that ties Preferences to a
 * file and a password. The dump tests fill the fixture's in-memory store and parse the printed
 * JSON. The session tests use real files in a temporary folder, and open and close sessions in
 * nested scopes, because a session's lifetime decides which store the static Progress and Rubies
 * calls reach. They cover a changed password, a read-only folder and an empty password.
 */
#include "shell/prefs/PrefsCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/EngineFixture.h"
#include "platform/store/Confined.h"
#include "platform/store/LogCapture.h"
#include "platform/store/TempDir.h"
#include "shell/core/Toast.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/PrefsFixture.h"
#include "shell/prefs/PrefsSession.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/Rubies.h"

using nlohmann::json;

namespace {

using PrefsDump = PrefsTest;

TEST_F(PrefsDump, ShowsEveryKeyDecodedByItsEncoding) {
    Progress::SetCurrentLevel(1);
    Progress::SetUnlockLevel(3);
    Progress::SetNumStar(2, 3);
    Rubies::SetBalance(10);
    PlayerRecords::SetBoosterNumber(0, 2);
    PlayerRecords::ShowTip(2);
    Preferences::SetDouble("ask_rate_time", 1712000000.5);
    // Goes round Preferences to store a native integer, which the dump must show as a number just
    // like a sealed one.
    Preferences::Store().SetInteger("videoclick", 3);
    Preferences::SetEncryption(false);
    Preferences::SetString("game_config_v1", "{\"adPeriod\":1}");
    Preferences::SetEncryption(true);
    Preferences::SetInt("difficulty_group", 2);
    Preferences::SetString("player_name", "Ann");
    // This text was never sealed, so it cannot be opened. The dump keeps the key and shows null,
    // and still returns 0.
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
    // Parsed JSON is compared, so neither key order nor spacing matters, but types do: a shown tip
    // must be true, not 1.
    EXPECT_EQ(json::parse(out.str()), expected) << out.str();
}

TEST_F(PrefsDump, GetPrintsOneValueOrFails) {
    Rubies::SetBalance(17);
    std::ostringstream out, err;
    EXPECT_EQ(PrefsCommand::Get("coins", out, err), 0);
    EXPECT_EQ(out.str(), "17\n");
    // An unknown key gives exit code 1 and is named on the error stream.
    EXPECT_EQ(PrefsCommand::Get("nothing", out, err), 1);
    EXPECT_NE(err.str().find("nothing"), std::string::npos);
}

TEST_F(PrefsDump, FreshStoreIsAnEmptyObject) {
    std::ostringstream out;
    PrefsCommand::Dump(out);
    EXPECT_EQ(json::parse(out.str()), json::object());
}

// Reads the whole file in binary mode, so that two copies can be compared byte for byte.
std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the stores that were set aside, with full paths. SQLite's "-wal" companion files are left
// out, so one store counts once. Directory order is unspecified, hence the sort.
std::vector<std::string> AsideStores(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal"))
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The whole path the game takes: a file in the data folder and a key from the password.
TEST(PrefsSessionTest, EachPasswordKeepsItsOwnProgressWholeAndNeverMixesKeys) {
    TempDir data;
    {
        PrefsSession session(data.path(), "first password");
        ASSERT_TRUE(session.IsPersistent());
        Rubies::SetBalance(33);
        Progress::SetNumStar(1, 2);
        Progress::SetUnlockLevel(5);
    }
    {
        PrefsSession session(data.path(), "first password");
        EXPECT_EQ(Rubies::GetBalance(), 33);
        EXPECT_EQ(Progress::GetNumStar(1, 0), 2);
    }
    // Taken after the session above has closed, so the file is at rest when it is copied.
    const std::string progress = Bytes(data.File("prefs.sqlite"));

    // A changed password can read nothing; the store is set aside whole, not written into.
    {
        LogCapture log;
        PrefsSession other(data.path(), "another password");
        EXPECT_TRUE(other.IsPersistent());
        // 10 is a new player's balance, which shows that this password starts afresh instead of
        // reading the 33.
        EXPECT_EQ(Rubies::GetBalance(), 10);
        EXPECT_EQ(log.Count("sealed under another password"), 1);
        // Gives the second password progress of its own, which the last session of this test must
        // find again.
        Rubies::SetBalance(20);
    }
    auto aside = AsideStores(data.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), progress) << "set aside exactly as it was";

    // Changing the password back loses nothing: the store it sealed comes back whole, and
    // the other one is set aside in turn.
    {
        PrefsSession back(data.path(), "first password");
        EXPECT_EQ(Rubies::GetBalance(), 33);
        EXPECT_EQ(Progress::GetNumStar(1, 0), 2);
        EXPECT_EQ(Progress::GetUnlockLevel(), 5);
    }
    // The third swap in a row: the 20 can only come from the store set aside when the first
    // password returned.
    PrefsSession again(data.path(), "another password");
    EXPECT_EQ(Rubies::GetBalance(), 20) << "each password keeps its own progress";
}

// On a folder the game cannot write, the player still plays with their progress, and is told
// once, on screen, that it will not be saved.
TEST(PrefsSessionTest, ReadOnlyFolderKeepsTheProgressAndSaysSoOnScreen) {
    TempDir data;
    {
        // The folder is still writable here, so level 6 reaches the file before the confined run
        // reads it.
        PrefsSession session(data.path(), "pw");
        Progress::SetUnlockLevel(6);
    }
    std::string seen = RunConfined(data.path(), Confinement::ReadOnlyFolder, [&] {
        // The session opens before there is a scene or a Toast, so a message raised at opening has
        // to wait until one can show it. The single Step gives the Toast its chance.
        PrefsSession session(data.path(), "pw");
        EngineFixture f;
        auto& toast = f.scene().CreateObject("toast").AddComponent<Toast>();
        f.engine.Step();
        // Level and message are joined in one string, so a single comparison checks that progress
        // was read and that the player was told.
        return "level " + std::to_string(Progress::GetUnlockLevel()) + ": " +
               toast.CurrentMessage();
    });
    EXPECT_EQ(seen, "level 6: Progress cannot be saved: the data folder is read-only.");
}

TEST(PrefsSessionTest, MissingPasswordLeavesTheFileAlone) {
    TempDir data;
    LogCapture log;
    {
        // Without a password no file is made at all, yet values set during the session can still
        // be read back.
        PrefsSession session(data.path(), "");
        EXPECT_FALSE(session.IsPersistent());
        Rubies::SetBalance(5);
        EXPECT_EQ(Rubies::GetBalance(), 5);
    }
    EXPECT_EQ(log.Count("prefs_password"), 1);
    EXPECT_FALSE(std::filesystem::exists(data.File("prefs.sqlite")));
    // This test has no fixture whose destructor clears up, so the balance of 5 is removed by hand.
    Preferences::DeleteAll();
}

}  // namespace
