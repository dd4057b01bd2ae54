#include "platform/store/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAsideMark = ".corrupt-";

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
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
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

// A URI for sqlite3_open_v2, so that options can go with the path; every byte that could
// be read as part of the URI's syntax is escaped.
std::string FileUri(const std::string& path, const std::string& query) {
    static const char digits[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 15];
        }
    }
    return uri + "?" + query;
}

// The errno of writing one byte into a new file in `directory`, or 0 when that works.
int WriteProbe(const std::string& directory) {
    std::string probe = directory + "/.write-probe-" + std::to_string(getpid());
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = write(fd, "x", 1) == 1 ? 0 : errno;
    close(fd);
    unlink(probe.c_str());
    return error;
}

// What a player is told when changes cannot be kept.
std::string InPlayersWords(int code, int systemError) {
    int primary = code & 0xff;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT ||
        systemError == EFBIG) {
        return "the disk is full";
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return "another program is using the save file";
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || systemError == EROFS ||
        systemError == EACCES || systemError == EPERM) {
        return "the data folder is read-only";
    }
    return "the save file cannot be written";
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& directory)
    : path_((fs::path(directory) / kFileName).string()) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    Open();
}

SqlitePrefsStore::~SqlitePrefsStore() {
    Close();
}

void SqlitePrefsStore::Open() {
    OpenResult result = TryOpen();
    if (result == OpenResult::Corrupt) {
        if (!MoveAsideAndSay("is not a usable store (" + failure_.message + ")")) return;
        result = TryOpen();
    }
    if (result == OpenResult::Unavailable) {
        Log::Error("Preferences: cannot write " + path_ + " (" + failure_.message +
                   "); this session's changes will not be saved");
        StopSaving(failure_);
        LoadReadOnlyCopy();
    } else if (result == OpenResult::Corrupt) {
        Log::Error("Preferences: a fresh store at " + path_ + " failed too (" + failure_.message +
                   "); this session's changes will not be saved");
        StopSaving(failure_);
    }
}

SqlitePrefsStore::SqlitePrefsStore(const std::string& file, ReadOnlyTag) : path_(file) {
    saveProblem_ = "the store is only being read";
    // Even a read-only connection makes the journal's index files where it can; those it made
    // go again, so the folder is left as it was.
    std::error_code ec;
    std::vector<std::string> made;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path_ + suffix, ec)) made.push_back(path_ + suffix);
    }
    LoadReadOnlyCopy();
    for (const std::string& extra : made) {
        fs::remove(extra, ec);
    }
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::ReadOnly(const std::string& file) {
    return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(file, ReadOnlyTag{}));
}

void SqlitePrefsStore::SetAside(const std::string& reason, const std::string& replacement) {
    Close(/*checkpoint=*/false);
    cache_ = MemoryPrefsStore();
    if (!MoveAsideAndSay(reason)) return;
    if (!replacement.empty()) {
        std::error_code ec;
        fs::rename(replacement, path_, ec);
        if (!ec) fs::rename(replacement + "-wal", path_ + "-wal", ec);
        fs::remove(replacement + "-shm", ec);
        Log::Info("Preferences: brought back " + replacement + " as " + path_);
    }
    saveProblem_.clear();
    writesFailing_ = false;
    Open();
}

std::vector<std::string> SqlitePrefsStore::AsideStores() const {
    const std::string prefix = fs::path(path_).filename().string() + kAsideMark;
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(path_).parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(it->path().string());
        }
    }
    // The names carry the time they were set aside: in reverse order the newest comes first.
    std::sort(found.rbegin(), found.rend());
    return found;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::TryOpen() {
    // A folder (or anything else) in the file's place would fail the same way every run.
    std::error_code ec;
    fs::file_status status = fs::status(path_, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        failure_ = {"it is not a file", 0, 0};
        return OpenResult::Corrupt;
    }
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The layout is checked before anything is written, so a foreign file is moved aside
    // exactly as it was found.
    OpenResult result = PrepareSchema();
    if (result == OpenResult::Ok) {
        // No write ever folds the journal into the file itself (a checkpoint waits for the
        // disk, which would stall the frame the write happens in): that waits for Save(),
        // which the game calls when scenes change, on pause and on exit.
        rc = sqlite3_exec(db_,
                          "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                          "PRAGMA wal_autocheckpoint=0;",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        result = LoadRows();
    }
    if (result != OpenResult::Ok) Close(/*checkpoint=*/false);
    return result;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::Fail(int rc) {
    failure_ = {db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc),
                db_ ? sqlite3_extended_errcode(db_) : rc, db_ ? sqlite3_system_errno(db_) : 0};
    Close(/*checkpoint=*/false);
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Unavailable;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::PrepareSchema() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW ? ColumnText(check, 0) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Fail(rc);
    if (verdict != "ok") {
        failure_ = {verdict, SQLITE_CORRUPT, 0};
        return OpenResult::Corrupt;
    }

    sqlite3_stmt* count = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(count);
    bool empty = rc == SQLITE_ROW && sqlite3_column_int(count, 0) == 0;
    sqlite3_finalize(count);
    if (rc != SQLITE_ROW) return Fail(rc);
    if (empty) {
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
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
        rc = sqlite3_prepare_v3(db_, statement.sql, -1, SQLITE_PREPARE_PERSISTENT, statement.slot,
                                nullptr);
        if (rc == SQLITE_ERROR) {
            failure_ = {std::string("unexpected layout: ") + sqlite3_errmsg(db_), rc, 0};
            return OpenResult::Corrupt;
        }
        if (rc != SQLITE_OK) return Fail(rc);
    }
    return OpenResult::Ok;
}

SqlitePrefsStore::OpenResult SqlitePrefsStore::LoadRows() {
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
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE) {
            cache_ = MemoryPrefsStore();
            return Fail(rc);
        }
    }
    return OpenResult::Ok;
}

// A read-only or full disk still holds the player's progress: play on with it, saving nothing.
// In place, the file opens read-only only when its journal's index can be used; otherwise the
// file is read as it stands, which is the whole store unless a journal with later writes lies
// beside it (those stay on disk for a run that can write).
void SqlitePrefsStore::LoadReadOnlyCopy() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    if (LoadReadOnly("mode=ro")) return;
    if (LoadReadOnly("immutable=1")) {
        if (fs::file_size(path_ + "-wal", ec) > 0 && !ec) {
            Log::Error("Preferences: the latest changes, in " + path_ +
                       "-wal, cannot be read while the folder cannot be written");
        }
        return;
    }
    Log::Error("Preferences: could not read " + path_ + " either (" + failure_.message + ")");
}

bool SqlitePrefsStore::LoadReadOnly(const std::string& query) {
    int rc = sqlite3_open_v2(FileUri(path_, query).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        Fail(rc);
        return false;
    }
    bool loaded = LoadRows() == OpenResult::Ok;
    Close(/*checkpoint=*/false);
    return loaded;
}

bool SqlitePrefsStore::MoveAsideAndSay(const std::string& why) {
    Close(/*checkpoint=*/false);
    std::string base = path_ + kAsideMark + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Preferences: " + path_ + " " + why + " and could not be moved aside (" +
                   ec.message() + "); starting with defaults, and this session's changes will " +
                   "not be saved");
        StopSaving({ec.message(), 0, ec.value()});
        return false;
    }
    // The journal belongs to the bad file; a fresh file must not replay it. An empty one
    // holds nothing to keep.
    if (fs::file_size(path_ + "-wal", ec) == 0 && !ec) {
        fs::remove(path_ + "-wal", ec);
    } else {
        fs::rename(path_ + "-wal", aside + "-wal", ec);
    }
    fs::remove(path_ + "-shm", ec);
    Log::Error("Preferences: " + path_ + " " + why + "; moved it to " + aside +
               " and starting with defaults");
    return true;
}

void SqlitePrefsStore::Close(bool checkpoint) {
    for (sqlite3_stmt** slot : {&statements_.upsert, &statements_.remove, &statements_.removeAll,
                                &statements_.upsertMeta}) {
        sqlite3_finalize(*slot);
        *slot = nullptr;
    }
    if (db_ && !checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqlitePrefsStore::StopSaving(const Failure& failure) {
    if (!saveProblem_.empty()) return;
    // SQLite often reports only that a journal file would not open; writing a byte beside the
    // store shows whether the folder is read-only or the disk full.
    int folderError = WriteProbe(fs::path(path_).parent_path().string());
    saveProblem_ = InPlayersWords(failure.code, folderError ? folderError : failure.systemError);
}

bool SqlitePrefsStore::Finish(sqlite3_stmt* statement, const std::string& what) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        if (writesFailing_) Log::Info("Preferences: writing to " + path_ + " works again");
        writesFailing_ = false;
        saveProblem_.clear();
        return true;
    }
    if (!writesFailing_) {
        saveProblem_ = InPlayersWords(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_));
        Log::Error("Preferences: could not " + what + " in " + path_ + ": " + sqlite3_errmsg(db_) +
                   " (" + saveProblem_ + "); keeping it for this " + "session only");
        if (!toldSaveProblem_ && onSaveProblem) {
            toldSaveProblem_ = true;
            onSaveProblem(saveProblem_);
        }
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
