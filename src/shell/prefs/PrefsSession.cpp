#include "shell/prefs/PrefsSession.h"

#include "platform/Log.h"
#include "platform/store/PrefsCipher.h"
#include "platform/store/SqlitePrefsStore.h"
#include "shell/core/Toast.h"
#include "shell/prefs/Preferences.h"
#include "shell/prefs/Settings.h"

namespace {

// Long enough to be read once; the log keeps the details.
constexpr float kNoticeSeconds = 5.0f;

void ShowOnScreen(const std::string& problem) {
    std::string text = "Progress cannot be saved: " + problem + ".";
    Toast::ShowStoreNotice(text, kNoticeSeconds);
}

// Each look costs a key derivation; a password changed back is found among the newest.
constexpr size_t kMostStoresLookedAt = 4;

std::string EarlierStoreSealedWith(const SqlitePrefsStore& store, const std::string& password) {
    std::vector<std::string> aside = store.AsideStores();
    if (aside.size() > kMostStoresLookedAt) aside.resize(kMostStoresLookedAt);
    for (const std::string& file : aside) {
        if (PrefsCipher::IsSealedWith(*SqlitePrefsStore::ReadOnly(file), password)) return file;
    }
    return "";
}

}  // namespace

PrefsSession::PrefsSession(const std::string& dataDir)
    : PrefsSession(dataDir, Settings::String("prefs_password")) {}

PrefsSession::PrefsSession(const std::string& dataDir, const std::string& password) {
    if (password.empty()) {
        // Sealing under a wrong key would make the player's file unreadable later; leave it
        // untouched and play from memory.
        Log::Error(
            "Preferences: the setting prefs_password is missing; progress will not be "
            "loaded or saved this run");
        return;
    }
    store_ = std::make_unique<SqlitePrefsStore>(dataDir);
    std::optional<PrefsCipher> cipher = PrefsCipher::ForStore(*store_, password);
    if (!cipher) {
        // This password can never open those values, and sealing new ones beside them would
        // mix two keys in one file: keep the file whole for the password that can. A store
        // this password sealed, set aside when the password last changed, comes back.
        store_->SetAside("holds values sealed under another password",
                         EarlierStoreSealedWith(*store_, password));
        cipher = PrefsCipher::ForStore(*store_, password);
    }
    cipher_ = std::make_unique<PrefsCipher>(cipher ? *cipher : PrefsCipher::WithRandomKey());
    Preferences::SetStore(store_.get(), cipher_.get());
    // Said once, on screen as well as in the log: at start-up, or when writing first fails.
    if (!store_->SaveProblem().empty()) ShowOnScreen(store_->SaveProblem());
    store_->onSaveProblem = ShowOnScreen;
}

PrefsSession::~PrefsSession() {
    if (!store_) return;
    store_->Save();
    Preferences::SetStore(nullptr, nullptr);
}

bool PrefsSession::IsPersistent() const {
    return store_ && store_->IsPersistent();
}
