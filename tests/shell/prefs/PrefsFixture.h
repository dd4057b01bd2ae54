#pragma once
#include <gtest/gtest.h>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsCipher.h"
#include "shell/core/WallClock.h"
#include "shell/prefs/Preferences.h"

// Counts flushes, to check the moments the game saves.
class CountingStore : public MemoryPrefsStore {
public:
    bool Save() override {
        ++saves;
        return true;
    }
    int saves = 0;
};

// Every test starts as a new player: an empty store, encryption on, the real clock.
class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        Preferences::SetStore(&store, &Cipher());
        Preferences::SetEncryption(true);
    }
    ~PrefsTest() override {
        Preferences::SetStore(nullptr, nullptr);
        Preferences::SetEncryption(true);
        WallClock::SetForTesting(nullptr);
    }

    static const PrefsCipher& Cipher() {
        static const PrefsCipher cipher(PrefsCipher::Key{1, 2, 3, 4, 5, 6, 7, 8});
        return cipher;
    }
    void SetClock(double seconds) {
        now = seconds;
        WallClock::SetForTesting([this] { return now; });
    }
    // The stored text of a sealed value, opened.
    std::optional<std::string> Opened(const std::string& key) const {
        auto text = store.GetText(key);
        return text ? Cipher().Open(key, *text) : std::nullopt;
    }

    CountingStore store;
    double now = 0;
};
