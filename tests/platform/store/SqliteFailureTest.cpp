/*
 * Confronts the SQLite store with damaged files, refusing disks, a foreign journal and a locked
 * database, and checks what the session can still read, what is kept aside and how often the
 * trouble is reported. The helpers first leave a folder in a chosen state; a store is then opened
 * on it while a LogCapture counts messages. The capture has to exist before the store wherever the
 * messages come from opening it. Bytes or sizes to be compared later are read before the store
 * opens, because opening may move the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/store/Confined.h"
#include "platform/store/LogCapture.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/TempDir.h"

namespace fs = std::filesystem;

namespace {

void FillStore(const std::string& dir) {
    SqlitePrefsStore store(dir);
    // Enough rows to span several pages, so that cutting the file loses some.
    for (int i = 0; i < 400; ++i)
        store.SetText("key_" + std::to_string(i), std::string(64, 'v'));
    // Moves the rows from the journal into the main file, the one the truncation test cuts. The
    // values alone are 400 * 64 = 25600 bytes.
    store.Save();
}

// Runs SQL on a file without going through the store. SQLite creates the file when it does not
// exist, which the schema cases below rely on.
void Exec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Lists what the store has set aside in the folder. Journals are left out, so a file kept together
// with its "-wal" counts once; folders are counted like files.
std::vector<std::string> AsideFiles(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.corrupt-") && !name.ends_with("-wal"))
            names.push_back(name);
    }
    return names;
}

std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Damage {
    const char* name;
    // Must leave something at the file path, because the test asks for its size right afterwards
    // and file_size throws when there is nothing there.
    std::function<void(const std::string& dir, const std::string& file)> apply;
};

class DamagedStoreFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStoreFile, IsMovedAsideAndTheGameStartsFresh) {
    TempDir dir;
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    GetParam().apply(dir.path(), file);
    // Taken before the store opens, since by then the file has a new name. The same size under
    // that name shows that it was moved and not rewritten.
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
    // Opened while the first store is still alive, so the value has to be on disk already and does
    // not wait for a close.
    SqlitePrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetText("coins"), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreFile,
    ::testing::Values(Damage{"Truncated",
                             [](const std::string& dir, const std::string& file) {
                                 // FillStore has closed its store when it returns, so no open
                                 // connection can write to the file after it is cut in half.
                                 FillStore(dir);
                                 fs::resize_file(file, fs::file_size(file) / 2);
                             }},
                      Damage{"Garbage",
                             [](const std::string&, const std::string& file) {
                                 // The bytes are the same on every run: i = 0 gives 0, i = 1 gives
                                 // 7919 % 251 = 138. The file therefore does not begin with the
                                 // text that marks an SQLite database.
                                 std::ofstream out(file, std::ios::binary);
                                 for (int i = 0; i < 5000; ++i)
                                     out.put(static_cast<char>((i * 7919) % 251));
                             }},
                      Damage{"ForeignSchema",
                             [](const std::string&, const std::string& file) {
                                 // A valid database whose table has the expected name but other
                                 // columns, so SQLite itself opens it without complaint.
                                 Exec(file,
                                      "CREATE TABLE prefs(id INTEGER PRIMARY KEY, payload BLOB);");
                             }},
                      Damage{"KeyNotUnique",
                             [](const std::string&, const std::string& file) {
                                 // Has key and value columns, but nothing in this schema stops two
                                 // rows from sharing a key.
                                 Exec(file, "CREATE TABLE prefs(key TEXT, value);");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// How an earlier run left the store: closed normally (no journal), or killed after a write
// (the write only in the journal beside the file).
enum class LeftBy { Exit, Kill };

// Leaves 25 coins and level 4 in the folder; with LeftBy::Kill a second process then raises the
// coins to 26 without closing its store.
void LeaveProgress(const std::string& dir, LeftBy how) {
    {
        // Closed by the end of the block, before the fork: an SQLite connection must not be
        // carried into a child process.
        SqlitePrefsStore store(dir);
        store.SetText("coins", "25");
        store.SetText("unlocked_level", "4");
    }
    if (how == LeftBy::Exit) return;
    pid_t child = fork();
    if (child == 0) {
        SqlitePrefsStore store(dir);
        store.SetText("coins", "26");
        // Ends the process without running the store's destructor, so nothing closes the database
        // and the write stays in the journal.
        _exit(0);
    }
    int status = 0;
    // The child must be gone before the caller reads the file or opens its own store.
    waitpid(child, &status, 0);
}

struct Refusal {
    const char* name;
    Confinement how;
    LeftBy left;
    const char* seen;  // what the session reads and says
};

class RefusingDisk : public ::testing::TestWithParam<Refusal> {};

// The player sees their progress and plays on; what cannot be saved is said once, with the
// reason in words the player knows.
TEST_P(RefusingDisk, ProgressIsReadAndTheProblemSaidOnce) {
    const Refusal& c = GetParam();
    TempDir dir;
    LeaveProgress(dir.path(), c.left);
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    const std::string before = Bytes(file);

    // The store is opened inside the confined call, so opening meets the refusal as well as
    // writing. All findings go into one string, which is compared with the text in the parameter.
    std::string seen = RunConfined(dir.path(), c.how, [&] {
        LogCapture log;
        SqlitePrefsStore store(dir.path());
        std::string coins = store.GetText("coins").value_or("none");
        std::string level = store.GetText("unlocked_level").value_or("none");
        bool wrote = store.SetText("coins", "99") && store.SetText("coins", "98");
        return "coins " + coins + ", level " + level + ", wrote " + (wrote ? "yes" : "no") +
               ", problem: " + store.SaveProblem() + ", log lines " +
               std::to_string(log.lines.size());
    });
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(Bytes(file), before) << "the file is never touched";
}

// The expected coins tell where the value was read: 25 is in the main file after a normal exit,
// while 26 is only in the journal the killed process left. The level is 4 in each case because it
// was written before that.
INSTANTIATE_TEST_SUITE_P(
    Disks, RefusingDisk,
    ::testing::Values(
        Refusal{"ReadOnlyFolder", Confinement::ReadOnlyFolder, LeftBy::Exit,
                "coins 25, level 4, wrote no, problem: the data folder is read-only, log lines 1"},
        Refusal{"ReadOnlyFolderAfterAKill", Confinement::ReadOnlyFolder, LeftBy::Kill,
                "coins 26, level 4, wrote no, problem: the data folder is read-only, log lines 1"},
        Refusal{"FullDisk", Confinement::FullDisk, LeftBy::Exit,
                "coins 25, level 4, wrote no, problem: the disk is full, log lines 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsStore, AFolderInTheFilesPlaceIsSetAside) {
    TempDir dir;
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    fs::create_directory(file);
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the store moves the folder.
    std::ofstream(file + "/inside") << "kept";
    LogCapture log;
    {
        SqlitePrefsStore store(dir.path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetText("coins", "x"));
    }
    auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(dir.File(aside[0]) + "/inside"), "kept");
    EXPECT_EQ(SqlitePrefsStore(dir.path()).GetText("coins"), "x") << "and the next run keeps it";
}

// A journal from another database beside the store: the store is set aside with the journal
// next to it, and the file kept is the one that was found, not one the journal was folded into.
TEST(SqlitePrefsStore, AForeignJournalIsSetAsideWithTheFileAsFound) {
    TempDir dir, other;
    FillStore(dir.path());
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    const std::string found = Bytes(file);

    const std::string otherFile = other.File("other.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(otherFile.c_str(), &db);
    // With automatic checkpoints off, the 2000 rows of 50 random bytes, at least 100000 bytes,
    // stay in the journal instead of moving into the other database's main file.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                 "CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                 "FROM n WHERE i < 2000) INSERT INTO t SELECT randomblob(50) FROM n;",
                 nullptr, nullptr, nullptr);
    // Has to come before sqlite3_close: when the last connection closes, SQLite folds the journal
    // into its database and deletes it.
    fs::copy_file(otherFile + "-wal", file + "-wal");
    sqlite3_close(db);
    const std::string journal = Bytes(file + "-wal");
    // An empty journal would leave the store nothing foreign to find, and the test would prove
    // nothing.
    ASSERT_GT(journal.size(), 0u);

    LogCapture log;
    SqlitePrefsStore store(dir.path());
    EXPECT_EQ(log.Count("moved it to"), 1);
    auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(dir.File(aside[0])), found);
    EXPECT_EQ(Bytes(dir.File(aside[0]) + "-wal"), journal);
}

TEST(SqlitePrefsStore, UnwritableFolderRunsFromMemoryAndSaysSo) {
    TempDir dir;
    std::ofstream(dir.File("not-a-folder")) << "x";
    LogCapture log;
    // The path leads through a regular file, so the folder cannot be created whatever rights the
    // user running the test has.
    SqlitePrefsStore store(dir.File("not-a-folder") + "/data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count("will not be saved"), 1);
    // The session goes on with what it has.
    EXPECT_FALSE(store.SetText("coins", "x"));
    EXPECT_EQ(store.GetText("coins"), "x");
    EXPECT_FALSE(store.Save());
}

// One problem spans several failed writes: two fail while the lock is held, yet the log and the
// callback get one message each. The first write that succeeds ends the problem, logs that storing
// works again and empties SaveProblem.
TEST(SqlitePrefsStore, FailedWriteIsReportedOnceAndKeptForTheSession) {
    TempDir dir;
    SqlitePrefsStore store(dir.path());
    ASSERT_TRUE(store.SetText("coins", "before"));

    // Another connection holding the write lock makes every write fail, as a full or
    // read-only disk would.
    sqlite3* other = nullptr;
    sqlite3_open(dir.File(SqlitePrefsStore::kFileName).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    std::vector<std::string> told;
    store.onSaveProblem = [&told](const std::string& problem) { told.push_back(problem); };
    EXPECT_FALSE(store.SetText("coins", "during"));
    EXPECT_FALSE(store.SetText("unlocked_level", "during"));
    // The failed write still replaced "before" in what the session reads.
    EXPECT_EQ(store.GetText("coins"), "during");
    EXPECT_EQ(log.Count("could not store"), 1);
    EXPECT_EQ(log.Count("disk"), 0) << "a busy file is not the disk's fault";
    EXPECT_EQ(told, std::vector<std::string>{"another program is using the save file"});

    // Releases the write lock, so the next SetText on the same store can commit.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.SetText("coins", "after"));
    EXPECT_EQ(log.Count("works again"), 1);
    EXPECT_EQ(store.SaveProblem(), "");
    SqlitePrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetText("coins"), "after");
}

}  // namespace
