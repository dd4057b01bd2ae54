/*
 * Checks how Preferences turns typed values into stored text and back, and what a reader gets when
 * that text is missing or damaged. Values go in through Preferences, while the fixture's store is
 * read or altered directly to see or spoil the text beneath. Integers, bools and strings are
 * sealed under their key name unless encryption is switched off, and doubles stay plain. The last
 * test swaps in a real SQLite file and must put the fixture's store back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "platform/store/LogCapture.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/TempDir.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/PrefsFixture.h"

namespace {

using PlayerPrefs = PrefsTest;

TEST_F(PlayerPrefs, IntegersAndTextsAreStoredSealed) {
    Preferences::SetInt("coins", 42);
    Preferences::SetBool("music_enabled", true);
    Preferences::SetString("note", "hello");
    // Comparing the raw text matters, because reading back through Preferences would also succeed
    // if nothing were sealed.
    EXPECT_NE(store.GetText("coins"), "42");
    EXPECT_EQ(Opened("coins"), "42");
    EXPECT_EQ(Opened("music_enabled"), "1");
    EXPECT_EQ(Opened("note"), "hello");
    EXPECT_EQ(Preferences::GetInt("coins"), 42);
    EXPECT_EQ(Preferences::GetString("note"), "hello");
}

TEST_F(PlayerPrefs, MissingKeysGiveTheDefaultAndStoredZeroIsNotMissing) {
    EXPECT_EQ(Preferences::GetInt("coins", 10), 10);
    EXPECT_EQ(Preferences::GetInt("coins"), 0);
    EXPECT_EQ(Preferences::GetString("note", "none"), "none");
    EXPECT_EQ(Preferences::GetDouble("ask_rate_time", 2.5), 2.5);
    // The reads above passed defaults, and none of them may create the key.
    EXPECT_FALSE(Preferences::HasKey("coins"));
    Preferences::SetInt("coins", 0);
    EXPECT_TRUE(Preferences::HasKey("coins"));
    EXPECT_EQ(Preferences::GetInt("coins", 10), 0);
}

TEST_F(PlayerPrefs, BoolIsTrueOnlyForAStoredOne) {
    struct Case {
        // Empty means the key is not stored at all, which is the one case where the default
        // decides. A stored 2 or -1 is false even when the default is true.
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    } const cases[] = {{std::nullopt, true, true}, {std::nullopt, false, false},
                       {0, true, false},           {1, false, true},
                       {2, true, false},           {-1, true, false}};
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        if (c.stored) Preferences::SetInt("sound_enabled", *c.stored);
        EXPECT_EQ(Preferences::GetBool("sound_enabled", c.defaultValue), c.expected)
            << "stored " << c.stored.value_or(-99) << ", default " << c.defaultValue;
    }
}

TEST_F(PlayerPrefs, DoublesRoundTripExactlyAsPlainText) {
    // The values cover a fraction with no exact binary form, a time with microseconds, and both
    // ends of the double range, so text with too few digits fails the exact comparison.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             1712345678.123456,
                             -2.5e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        Preferences::SetDouble("ask_rate_time", value);
        EXPECT_EQ(Preferences::GetDouble("ask_rate_time"), value);
        EXPECT_EQ(Preferences::StringToDouble(*store.GetText("ask_rate_time")), value);
    }
    // The text is the short form that still reads back exactly, not 0.10000000000000001.
    EXPECT_EQ(Preferences::DoubleToString(0.1), "0.1");
    EXPECT_EQ(Preferences::StringToDouble(""), 0);
}

TEST_F(PlayerPrefs, UnreadableDoubleTextGivesZeroOrTheDefault) {
    store.SetText("ask_rate_time", "");
    // Empty text counts as a stored zero, so the default of 5 is not used. Text that is no number,
    // as below, gives the default and one log line.
    EXPECT_EQ(Preferences::GetDouble("ask_rate_time", 5), 0);
    LogCapture log;
    store.SetText("ask_rate_time", "soon");
    EXPECT_EQ(Preferences::GetDouble("ask_rate_time", 5), 5);
    EXPECT_EQ(log.Count("'ask_rate_time'"), 1);
}

TEST_F(PlayerPrefs, SwitchOffStoresAndReadsPlainText) {
    Preferences::SetEncryption(false);
    Preferences::SetString("game_config_v1", "{\"adPeriod\":1}");
    EXPECT_EQ(Preferences::GetString("game_config_v1"), "{\"adPeriod\":1}");
    Preferences::SetEncryption(true);
    // Switching encryption back on does not rewrite what is already stored.
    EXPECT_EQ(store.GetText("game_config_v1"), "{\"adPeriod\":1}");
}

// One way to spoil the stored "coins" value. The name becomes part of the test's name, so it must
// be unique and hold only letters and digits. The function runs after "coins" and "unlocked_level"
// have been sealed, and may use either.
struct Damage {
    const char* name;
    std::function<void(PrefsStore&)> apply;
};

class UnreadableValue : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(UnreadableValue, ReadsAsTheDefaultIsReportedOnceAndIsKept) {
    Preferences::SetInt("coins", 50);
    Preferences::SetInt("unlocked_level", 7);
    GetParam().apply(store);
    // Kept to prove later that three failed reads left the damaged value as it was.
    const auto damaged = store.GetText("coins");

    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("coins", 10), 10);
    EXPECT_EQ(Preferences::GetBool("coins", true), true);
    EXPECT_EQ(Preferences::GetString("coins", "x"), "x");
    // Three reads through three different types still make one log line for the key.
    EXPECT_EQ(log.Count("'coins'"), 1);
    EXPECT_EQ(store.GetText("coins"), damaged) << "reading must not overwrite it";

    // A damaged value does not block its key: the next write replaces it and reads work again.
    Preferences::SetInt("coins", 12);
    EXPECT_EQ(Preferences::GetInt("coins", 10), 12);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, UnreadableValue,
    ::testing::Values(
        Damage{"Tampered",
               [](PrefsStore& s) {
                   std::string text = *s.GetText("coins");
                   // Picks a letter that differs from the one in place, so the text changes
                   // whatever the cipher produced, and its length stays the same.
                   text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
                   s.SetText("coins", text);
               }},
        Damage{"CopiedFromAnotherKey",
               [](PrefsStore& s) { s.SetText("coins", *s.GetText("unlocked_level")); }},
        Damage{"SealedUnderAnotherPassword",
               [](PrefsStore& s) {
                   // The key name is right and only the cipher key differs, so this is told apart
                   // from the copied value above, where the cipher key is right and the name is
                   // wrong.
                   PrefsCipher other(PrefsCipher::Key{9});
                   s.SetText("coins", *other.Seal("coins", "999"));
               }},
        Damage{"PlainDigits", [](PrefsStore& s) { s.SetText("coins", "999"); }},
        // As the sqlite3 tool writes a number: a native integer, which was never sealed.
        Damage{"PlainInteger", [](PrefsStore& s) { s.SetInteger("coins", 999999); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefs, TheWindowsPlaceIsRememberedAndADamagedOneIsNone) {
    EXPECT_FALSE(PlayerSettings::Window());
    // A negative x is valid, as a window can stand on a monitor to the left of the main one.
    PlayerSettings::SetWindow({-1200, 40, 1000, 640});
    EXPECT_EQ(PlayerSettings::Window(), (WindowPlacement{-1200, 40, 1000, 640}));
    // A hand-edited store: each damaged value alone means no remembered place at all.
    const std::pair<const char*, const char*> damaged[] = {
        {"window_width", "0"},           {"window_height", "-5"}, {"window_x", "nan"},
        {"window_y", "1e300"},           {"window_x", "12.5"},    {"window_width", "wide"},
        {"window_height", "4294967296"},
    };
    for (const auto& [key, text] : damaged) {
        SCOPED_TRACE(std::string(key) + "=" + text);
        // Restores all four values, so that each round has exactly one damaged value.
        PlayerSettings::SetWindow({-1200, 40, 1000, 640});
        store.SetText(key, text);
        EXPECT_FALSE(PlayerSettings::Window());
    }
    PlayerSettings::SetWindow({-1200, 40, 1000, 640});
    // A missing value counts like a damaged one; no default fills the gap.
    store.Delete("window_y");
    EXPECT_FALSE(PlayerSettings::Window());
}

TEST_F(PlayerPrefs, DeleteAllRemovesEveryKey) {
    Preferences::SetInt("coins", 1);
    Preferences::SetDouble("ask_rate_time", 1);
    Preferences::DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
}

// Reads a value through a second, read-only connection, past Preferences and the store class, to
// see what the file really holds. A key without a row gives an empty string, so a caller looking
// for absent text must first check that something was found.
std::string RawValueInFile(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value;
    if (sqlite3_step(select) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The statement has to go first, as sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

TEST_F(PlayerPrefs, OnlyPlainDocumentsAreReadableInTheFile) {
    TempDir dir;
    SqlitePrefsStore file(dir.path());
    Preferences::SetStore(&file, &Cipher());
    const std::string document = "{\"androidPackageID\":\"com.example.game\"}";
    Preferences::SetEncryption(false);
    Preferences::SetString("game_config_v1", document);
    Preferences::SetEncryption(true);
    Preferences::SetString("player_name", "com.example.game");

    const std::string path = dir.File(SqlitePrefsStore::kFileName);
    EXPECT_EQ(RawValueInFile(path, "game_config_v1"), document);
    std::string sealed = RawValueInFile(path, "player_name");
    EXPECT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("example"), std::string::npos);
    // The local store is destroyed when this body ends, before the fixture's destructor runs, so
    // Preferences must stop pointing at it here.
    Preferences::SetStore(&store, &Cipher());
}

}  // namespace
