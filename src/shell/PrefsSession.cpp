/*
 * Connects CPlayerPrefs to a SQLite store and its cipher for as long as the session lives. The
 * session owns both objects and lends CPlayerPrefs plain pointers to them.
 */
#include "shell/PrefsSession.h"

#include "platform/Log.h"
#include "platform/store/PrefsCipher.h"
#include "platform/store/SqlitePrefsStore.h"
#include "shell/CPlayerPrefs.h"
#include "shell/Settings.h"

PrefsSession::PrefsSession(const std::string& dataDir)
    : PrefsSession(dataDir, Settings::String("prefs_password")) {}

PrefsSession::PrefsSession(const std::string& dataDir, const std::string& password) {
    if (password.empty()) {
        // Sealing under a wrong key would make the player's file unreadable later; leave it
        // untouched and play from memory.
        Log::Error("Preferences: the setting prefs_password is missing; progress will not be "
                   "loaded or saved this run");
        return;
    }
    store_ = std::make_unique<SqlitePrefsStore>(dataDir);
    // The cipher is built from the store as well as the password, so the store has to exist first.
    cipher_ = std::make_unique<PrefsCipher>(PrefsCipher::ForStore(*store_, password));
    CPlayerPrefs::SetStore(store_.get(), cipher_.get());
}

PrefsSession::~PrefsSession() {
    // No store means the password was empty and nothing was installed.
    if (!store_) return;
    store_->Save();
    // The members are destroyed after this body, so CPlayerPrefs must let go of their pointers
    // here.
    CPlayerPrefs::SetStore(nullptr, nullptr);
}

bool PrefsSession::IsPersistent() const { return store_ && store_->IsPersistent(); }
