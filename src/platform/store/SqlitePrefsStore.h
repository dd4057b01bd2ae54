#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The preference store on disk: one SQLite file in the data folder. Every write is committed
// at once (WAL, synchronous=NORMAL), so killing the game loses no write that returned; Save()
// checkpoints so that a power loss keeps it too, and is the only thing that does, so no write
// waits for the disk. Reads come from a copy kept in memory.
class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens or creates <directory>/prefs.sqlite. Anything there that is not a sound store is
    // moved aside, exactly as found, as prefs.sqlite.corrupt-<time>, and a fresh one is made.
    // When the file cannot be written (read-only folder or disk, full disk) its values are
    // still read and the session plays on from memory. Each case is reported in the log.
    explicit SqlitePrefsStore(const std::string& directory);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // False when this session's writes cannot reach disk.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }
    // Why changes are not being saved, in words for the player ("the disk is full"); empty
    // while they are.
    const std::string& SaveProblem() const { return saveProblem_; }
    // Told the first time a write fails in a session that could save until then.
    std::function<void(const std::string& problem)> onSaveProblem;

    // Moves the store aside as it is (for a file whose values this game cannot use) and
    // carries on with `replacement`, a store set aside earlier, or else with a fresh one; when
    // it cannot be moved, the session plays from an empty memory.
    void SetAside(const std::string& reason, const std::string& replacement = "");
    // The stores set aside in this folder, newest first.
    std::vector<std::string> AsideStores() const;
    // The values of a store file, read without changing anything on disk.
    static std::unique_ptr<SqlitePrefsStore> ReadOnly(const std::string& file);

    std::optional<Value> Get(const std::string& key) const override { return cache_.Get(key); }
    bool Set(const std::string& key, const Value& value) override;
    bool Delete(const std::string& key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override { return cache_.Keys(); }
    bool Save() override;
    std::optional<std::string> GetMeta(const std::string& name) const override {
        return cache_.GetMeta(name);
    }
    bool SetMeta(const std::string& name, const std::string& value) override;

private:
    struct ReadOnlyTag {};
    SqlitePrefsStore(const std::string& file, ReadOnlyTag);

    enum class OpenResult { Ok, Corrupt, Unavailable };
    struct Failure {
        std::string message;
        int code = 0;         // SQLite's extended result code
        int systemError = 0;  // errno of the failing call, when the OS refused
    };
    struct Statements {
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* removeAll = nullptr;
        sqlite3_stmt* upsertMeta = nullptr;
    };

    void Open();
    OpenResult TryOpen();
    OpenResult PrepareSchema();
    OpenResult LoadRows();
    OpenResult Fail(int rc);
    bool LoadReadOnly(const std::string& uri);
    void LoadReadOnlyCopy();
    // False, with the session left unsaved, when the file cannot be moved.
    bool MoveAsideAndSay(const std::string& why);
    // A store being set aside is closed without folding its journal into it, so the file
    // kept is the one that was found.
    void Close(bool checkpoint = true);
    void StopSaving(const Failure& failure);
    // Steps a bound statement to completion; reports the first failure of a run of them.
    bool Finish(sqlite3_stmt* statement, const std::string& what);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statements statements_;
    MemoryPrefsStore cache_;
    Failure failure_;
    std::string saveProblem_;
    bool writesFailing_ = false;
    bool toldSaveProblem_ = false;
};
