/*
 * Damages or blocks the SQLite file behind a preference store and checks that the store carries
 * on. A damaged file is renamed within its folder and replaced by an empty store that persists
 * again. Where writing is impossible, values live in memory for the session, SetText returns
 * false, and the log reports the trouble once instead of on each write. Persistence is confirmed
 * by opening a second store on the same folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/store/SqlitePrefsStore.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace fs = std::filesystem;

namespace {

void FillStore(const std::string& dir) {
    // The store is local, so its connection is closed on return and the caller can cut the file
    // with no one holding it.
    SqlitePrefsStore store(dir);
    // Enough rows to span several pages, so that cutting the file loses some.
    for (int i = 0; i < 400; ++i) store.SetText("key_" + std::to_string(i), std::string(64, 'v'));
    store.Save();
}

void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when it does not exist, which is how the schema cases get a
    // database without going through the store.
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::vector<std::string> AsideFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // A write-ahead log may be moved along with its database; skipping it leaves one name per
        // damaged database.
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal"))
            names.push_back(name);
    }
    return names;
}

struct Damage {
    const char* name;
    // Each case must leave a file at the given path, because its size is read straight afterwards.
    std::function<void(const std::string& dir, const std::string& file)> apply;
};

class DamagedStoreFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStoreFile, IsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    GetParam().apply(dir.path(), file);
    // Taken before the store opens, since opening moves the file away and puts a new one in its
    // place.
    const auto damagedSize = fs::file_size(file);

    LogCapture log;
    SqlitePrefsStore store(dir.path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(log.Count("moved it to"), 1) << (log.lines.empty() ? "" : log.lines[0]);

    auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(dir.File(aside[0])), damagedSize) << "the bad file must be kept";

    // The fresh store works and keeps what is written from now on.
    EXPECT_TRUE(store.SetText("coins", "x"));
    // The first store is still open and Save was not called, so the value must already have been
    // committed by SetText.
    SqlitePrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetText("coins"), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreFile,
    ::testing::Values(
        Damage{"Truncated",
               [](const std::string& dir, const std::string& file) {
                   FillStore(dir);
                   fs::resize_file(file, fs::file_size(file) / 2);
               }},
        Damage{"Garbage",
               [](const std::string&, const std::string& file) {
                   std::ofstream out(file, std::ios::binary);
                   // The bytes are the same on every run and begin 0, 138, so they cannot pass for
                   // an SQLite header.
                   for (int i = 0; i < 5000; ++i) out.put(static_cast<char>((i * 7919) % 251));
               }},
        Damage{"ForeignSchema",
               [](const std::string&, const std::string& file) {
                   // A valid database whose table has the expected name but other columns: it
                   // opens without error, so only a look at the schema reveals the mismatch.
                   Exec(file, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, payload BLOB);");
               }},
        Damage{"KeyNotUnique",
               [](const std::string&, const std::string& file) {
                   // Here the column names fit, but nothing stops two rows from sharing a key.
                   Exec(file, "CREATE TABLE prefs(key TEXT, value);");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsStore, UnwritableFolderRunsFromMemoryAndSaysSo) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, leaving a regular file; no folder
    // can be created beneath it, whatever the user's permissions.
    std::ofstream(dir.File("not-a-folder")) << "x";
    LogCapture log;
    SqlitePrefsStore store(dir.File("not-a-folder") + "/data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count("will not be saved"), 1);
    // The session goes on with what it has.
    EXPECT_FALSE(store.SetText("coins", "x"));
    EXPECT_EQ(store.GetText("coins"), "x");
    EXPECT_FALSE(store.Save());
}

TEST(SqlitePrefsStore, FailedWriteIsReportedOnceAndKeptForTheSession) {
    TempDir dir;
    SqlitePrefsStore store(dir.path());
    // This write must succeed first: it creates the file to be locked and gives the failed writes
    // an older value to differ from.
    ASSERT_TRUE(store.SetText("coins", "before"));

    // Another connection holding the write lock makes every write fail, as a full or
    // read-only disk would.
    sqlite3* other = nullptr;
    sqlite3_open(dir.File(SqlitePrefsStore::kFileName).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    EXPECT_FALSE(store.SetText("coins", "during"));
    EXPECT_FALSE(store.SetText("unlocked_level", "during"));
    // The read returns the newer value from the session, not "before", which is still what the
    // file holds.
    EXPECT_EQ(store.GetText("coins"), "during");
    EXPECT_EQ(log.Count("could not store"), 1);

    // Releasing the lock lets the next write through, and that success is what triggers the
    // recovery message.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.SetText("coins", "after"));
    EXPECT_EQ(log.Count("works again"), 1);
    SqlitePrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetText("coins"), "after");
}

}  // namespace
