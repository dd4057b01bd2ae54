#pragma once
#include <memory>
#include <string>

class SqlitePrefsStore;
class PrefsCipher;

// The player's preference file for one run: opens <dataDir>/prefs.sqlite, derives the cipher key
// once from the password, and lends both to Preferences until destroyed.
class PrefsSession {
public:
    // The password is the setting "prefs_password".
    explicit PrefsSession(const std::string& dataDir);
    PrefsSession(const std::string& dataDir, const std::string& password);
    // Flushes and hands Preferences back to its in-memory store.
    ~PrefsSession();
    PrefsSession(const PrefsSession&) = delete;
    PrefsSession& operator=(const PrefsSession&) = delete;

    // False when this run's changes cannot reach disk.
    bool IsPersistent() const;

private:
    std::unique_ptr<SqlitePrefsStore> store_;
    std::unique_ptr<PrefsCipher> cipher_;
};
