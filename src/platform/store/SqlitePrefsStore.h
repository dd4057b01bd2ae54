#pragma once
#include <string>

#include "platform/store/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The preference store on disk: one SQLite file in the data folder. Every write is committed
// at once (WAL, synchronous=NORMAL), so killing the game loses no write that returned; Save()
// checkpoints so that a power loss keeps it too. Reads come from a copy kept in memory.
class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens or creates <directory>/prefs.sqlite. A file that is not a sound store is moved aside
    // as prefs.sqlite.corrupt-<time> and a fresh one is made; when no file can be written the
    // store runs from memory for this session. Both are reported in the log.
    explicit SqlitePrefsStore(const std::string& directory);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // False when this session's writes cannot reach disk.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::string& Path() const { return path_; }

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
    enum class OpenResult { Ok, Corrupt, Unavailable };
    struct Statements {
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* removeAll = nullptr;
        sqlite3_stmt* upsertMeta = nullptr;
    };

    OpenResult TryOpen(std::string& reason);
    OpenResult PrepareSchema(std::string& reason);
    OpenResult LoadRows(std::string& reason);
    void LoadReadOnlyCopy();
    bool MoveAside(std::string& asidePath);
    void Close();
    // Steps a bound statement to completion; reports the first failure of a run of them.
    bool Finish(sqlite3_stmt* statement, const std::string& what);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statements statements_;
    MemoryPrefsStore cache_;
    bool writesFailing_ = false;
};
