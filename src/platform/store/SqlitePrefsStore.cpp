#include "platform/store/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

// A frame must never wait long on the file; another process holding it is a failed write.
constexpr int kBusyTimeoutMs = 50;

const char* const kSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "COMMIT;";

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefsStore::Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) {
        BindText(statement, index, *text);
    } else {
        sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& directory)
    : path_((fs::path(directory) / kFileName).string()) {
    std::error_code ec;
    fs::create_directories(directory, ec);

    std::string reason;
    OpenResult result = TryOpen(reason);
    if (result == OpenResult::Corrupt) {
        std::string aside;
        if (MoveAside(aside)) {
            Log::Error("Preferences: " + path_ + " is not a usable store (" + reason +
                       "); moved it to " + aside + " and starting with defaults");
            result = TryOpen(reason);
        } else {
            Log::Error("Preferences: " + path_ + " is not a usable store (" + reason +
                       ") and could not be moved aside; starting with defaults");
            return;
        }
    }
    if (result == OpenResult::Unavailable) {
        Log::Error("Preferences: cannot write " + path_ + " (" + reason +
                   "); this session's changes will not be saved");
        LoadReadOnlyCopy();
    } else if (result == OpenResult::Corrupt) {
        Log::Error("Preferences: a fresh store at " + path_ + " failed too (" + reason +
                   "); this session's changes will not be saved");
        Close();
    }
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

SqlitePrefsStore::OpenResult SqlitePrefsStore::TryOpen(std::string& reason) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The layout is checked before anything is written, so a foreign file is moved aside
    // exactly as it was found.
    OpenResult result = PrepareSchema(reason);
    if (result == OpenResult::Ok) {
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr,
                          nullptr, nullptr);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            result = IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
        }
    }
    if (result == OpenResult::Ok) result = LoadRows(reason);
    if (result != OpenResult::Ok) Close();
    return result;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::PrepareSchema(std::string& reason) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : sqlite3_errmsg(db_);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW || verdict != "ok") {
        reason = verdict;
        return rc == SQLITE_ROW || IsCorruption(rc) ? OpenResult::Corrupt
                                                    : OpenResult::Unavailable;
    }

    sqlite3_stmt* count = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(count);
    bool empty = rc == SQLITE_ROW && sqlite3_column_int(count, 0) == 0;
    sqlite3_finalize(count);
    if (rc != SQLITE_ROW) {
        reason = sqlite3_errmsg(db_);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
    }
    if (empty) {
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
        }
    }
    // These fail to compile against missing tables or tables of another shape, which is how
    // a foreign file shows itself.
    struct {
        sqlite3_stmt** slot;
        const char* sql;
    } const statements[] = {
        {&statements_.upsert,
         "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&statements_.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&statements_.removeAll, "DELETE FROM prefs"},
        {&statements_.upsertMeta,
         "INSERT INTO meta(name, value) VALUES(?1, ?2) "
         "ON CONFLICT(name) DO UPDATE SET value = excluded.value"},
    };
    for (const auto& statement : statements) {
        rc = sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                statement.slot, nullptr);
        if (rc != SQLITE_OK) {
            reason = std::string("unexpected layout: ") + sqlite3_errmsg(db_);
            return rc == SQLITE_ERROR || IsCorruption(rc) ? OpenResult::Corrupt
                                                          : OpenResult::Unavailable;
        }
    }
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::LoadRows(std::string& reason) {
    struct {
        const char* sql;
        bool meta;
    } const queries[] = {{"SELECT key, value FROM prefs", false},
                         {"SELECT name, value FROM meta", true}};
    for (const auto& query : queries) {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(db_, query.sql, -1, &select, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = ColumnText(select, 0);
            if (query.meta) {
                cache_.SetMeta(key, ColumnText(select, 1));
            } else if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
                cache_.Set(key, Value(static_cast<int64_t>(sqlite3_column_int64(select, 1))));
            } else {
                cache_.Set(key, Value(ColumnText(select, 1)));
            }
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db_);
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            cache_ = MemoryPrefsStore();
            return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
        }
    }
    return OpenResult::Ok;
}

// A read-only disk still holds the player's progress: play on with it, saving nothing.
void SqlitePrefsStore::LoadReadOnlyCopy() {
    Close();
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::string reason;
        if (LoadRows(reason) != OpenResult::Ok) {
            Log::Error("Preferences: could not read " + path_ + " either (" + reason + ")");
        }
    }
    Close();
}

bool SqlitePrefsStore::MoveAside(std::string& asidePath) {
    Close();
    std::string base = path_ + ".corrupt-" + UtcStamp();
    asidePath = base;
    std::error_code ec;
    for (int n = 2; fs::exists(asidePath, ec); ++n) asidePath = base + "-" + std::to_string(n);
    fs::rename(path_, asidePath, ec);
    if (ec) return false;
    // The journal belongs to the bad file; a fresh file must not replay it.
    fs::rename(path_ + "-wal", asidePath + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    return true;
}

void SqlitePrefsStore::Close() {
    for (sqlite3_stmt** slot : {&statements_.upsert, &statements_.remove,
                                &statements_.removeAll, &statements_.upsertMeta}) {
        sqlite3_finalize(*slot);
        *slot = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefsStore::Finish(sqlite3_stmt* statement, const std::string& what) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        if (writesFailing_) Log::Info("Preferences: writing to " + path_ + " works again");
        writesFailing_ = false;
        return true;
    }
    if (!writesFailing_) {
        Log::Error("Preferences: could not " + what + " in " + path_ + ": " +
                   sqlite3_errmsg(db_) + " (disk full or read-only?); keeping it for this " +
                   "session only");
    }
    writesFailing_ = true;
    return false;
}

bool SqlitePrefsStore::Set(const std::string& key, const Value& value) {
    cache_.Set(key, value);
    if (!db_) return false;
    BindText(statements_.upsert, 1, key);
    BindValue(statements_.upsert, 2, value);
    return Finish(statements_.upsert, "store '" + key + "'");
}

bool SqlitePrefsStore::Delete(const std::string& key) {
    cache_.Delete(key);
    if (!db_) return false;
    BindText(statements_.remove, 1, key);
    return Finish(statements_.remove, "delete '" + key + "'");
}

bool SqlitePrefsStore::DeleteAll() {
    cache_.DeleteAll();
    if (!db_) return false;
    return Finish(statements_.removeAll, "delete all keys");
}

bool SqlitePrefsStore::SetMeta(const std::string& name, const std::string& value) {
    cache_.SetMeta(name, value);
    if (!db_) return false;
    BindText(statements_.upsertMeta, 1, name);
    BindText(statements_.upsertMeta, 2, value);
    return Finish(statements_.upsertMeta, "store '" + name + "'");
}

bool SqlitePrefsStore::Save() {
    if (!db_) return false;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error("Preferences: could not flush " + path_ + ": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}
