/*
 * Runs one set of contract tests against an in-memory and an SQLite PrefsStore, then checks on the
 * SQLite store alone what reaches the disk. The fixture gives each contract test a new temporary
 * folder and opens the store through the factory in its parameter. The later tests open a second
 * store on the same folder, so that what they read comes from disk and not from the first store's
 * memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/TempDir.h"

namespace {

// The same contract holds for the file store and the in-memory one used by unit tests.
struct StoreKind {
    const char* name;
    // Gets the test's folder; the in-memory factory ignores it.
    std::function<std::unique_ptr<PrefsStore>(const std::string& dir)> open;
};

class PrefsStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    TempDir dir;
    // Must stay declared after dir: the folder has to exist before the store opens in it, and
    // members are destroyed in reverse, so the store closes before its folder is removed.
    std::unique_ptr<PrefsStore> store = GetParam().open(dir.path());
};

TEST_P(PrefsStoreContract, KeepsTextAndIntegersByKey) {
    EXPECT_TRUE(store->SetText("name", "ruby box"));
    EXPECT_TRUE(store->SetInteger("videoclick", 3));
    EXPECT_EQ(store->GetText("name"), "ruby box");
    EXPECT_EQ(store->GetInteger("videoclick"), 3);
    // Each kind reads as absent through the other kind's getter.
    EXPECT_EQ(store->GetInteger("name"), std::nullopt);
    EXPECT_EQ(store->GetText("videoclick"), std::nullopt);
    EXPECT_TRUE(store->Has("name"));
    EXPECT_FALSE(store->Has("missing"));
}

TEST_P(PrefsStoreContract, OverwriteDeleteAndListKeys) {
    store->SetText("b", "1");
    store->SetText("a", "1");
    // Changes the kind under an existing key: the integer replaces the text, so "b" is listed
    // once. Keys come back sorted, not in the order written.
    store->SetInteger("b", 2);
    EXPECT_EQ(store->GetInteger("b"), 2);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b"}));
    store->Delete("a");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"b"}));
}

TEST_P(PrefsStoreContract, DeleteAllKeepsTheStoresOwnValues) {
    store->SetMeta("cipher_salt", "00ff");
    store->SetText("coins", "x");
    store->DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(store->GetMeta("cipher_salt"), "00ff");
}

TEST_P(PrefsStoreContract, KeysAndValuesAreTakenLiterally) {
    const std::string key = "x'); DROP TABLE prefs; --";
    // The length is given because the string holds a zero byte: without it the value would stop
    // after 12 of its 17 characters.
    const std::string value = std::string("quote ' nul \0 end", 17);
    EXPECT_TRUE(store->SetText(key, value));
    EXPECT_EQ(store->GetText(key), value);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{key}));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreContract,
    ::testing::Values(
        StoreKind{"Memory",
                  [](const std::string&) { return std::make_unique<MemoryPrefsStore>(); }},
        StoreKind{"Sqlite",
                  [](const std::string& dir) { return std::make_unique<SqlitePrefsStore>(dir); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsStore, ValuesSurviveReopening) {
    TempDir dir;
    {
        // The block ends the first store before the second opens, so the values have to come
        // through a normal close.
        SqlitePrefsStore store(dir.path());
        ASSERT_TRUE(store.IsPersistent());
        store.SetText("coins", "sealed");
        store.SetInteger("videoclick", 3);
        store.SetMeta("cipher_salt", "abcd");
        store.SetText("gone", "soon");
        store.Delete("gone");
    }
    SqlitePrefsStore reopened(dir.path());
    EXPECT_EQ(reopened.GetText("coins"), "sealed");
    EXPECT_EQ(reopened.GetInteger("videoclick"), 3);
    EXPECT_EQ(reopened.GetMeta("cipher_salt"), "abcd");
    EXPECT_FALSE(reopened.Has("gone"));
    EXPECT_TRUE(reopened.Save());
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A checkpoint waits for the disk, so writes, which happen inside frames, never make one: the
// file itself changes only when the game saves (scene changes, pause, exit).
TEST(SqlitePrefsStore, OnlySaveFoldsTheJournalIntoTheFile) {
    TempDir dir;
    SqlitePrefsStore store(dir.path());
    // Folds in whatever opening the store wrote, so the bytes read next are a settled starting
    // point.
    ASSERT_TRUE(store.Save());
    const std::string file = dir.File(SqlitePrefsStore::kFileName);
    const std::string saved = FileBytes(file);
    // More commits than SQLite's own automatic checkpoint lets pass (1000 pages).
    for (int i = 0; i < 1200; ++i)
        ASSERT_TRUE(store.SetInteger("counter", i));
    EXPECT_EQ(FileBytes(file), saved);
    ASSERT_TRUE(store.Save());
    EXPECT_NE(FileBytes(file), saved);
    SqlitePrefsStore reopened(dir.path());
    // The loop counts from 0, so the last of its 1200 writes stored 1199.
    EXPECT_EQ(reopened.GetInteger("counter"), 1199);
}

}  // namespace
