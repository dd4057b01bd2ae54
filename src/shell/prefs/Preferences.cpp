/*
 * Turns typed values into text and back on the way to a store, sealing what goes through WriteText
 * and opening it in ReadText while the switch is on. Integers and bools are read through
 * ReadWhole, which builds on ReadText; doubles bypass both and ignore the switch. One process-wide
 * State holds the borrowed store and cipher, their in-memory fallbacks, the switch and the keys
 * already reported, so a switch left off affects later integer, bool and string access everywhere.
 * Nothing here takes a lock.
 */
#include "shell/prefs/Preferences.h"

#include <charconv>
#include <memory>
#include <set>

#include "platform/Log.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsCipher.h"

namespace {

struct State {
    // Borrowed, like the cipher: whoever calls SetStore keeps both alive until they are replaced.
    PrefsStore* store = nullptr;
    const PrefsCipher* cipher = nullptr;
    std::unique_ptr<MemoryPrefsStore> memoryStore;
    std::unique_ptr<PrefsCipher> sessionCipher;
    bool encrypt = true;
    // Keys whose unreadable value has been reported since it was last written.
    std::set<std::string, std::less<>> reported;
};

State& S() {
    static State state;
    return state;
}

// Values kept only for this process need no password: a random key is enough.
const PrefsCipher& SessionCipher() {
    // Made once and kept: values it has sealed open only under this same key, so making another
    // would lose them.
    if (!S().sessionCipher) {
        S().sessionCipher = std::make_unique<PrefsCipher>(PrefsCipher::WithRandomKey());
    }
    return *S().sessionCipher;
}

const PrefsCipher& Cipher() {
    return S().cipher ? *S().cipher : SessionCipher();
}

void ReportOnce(const std::string& key, const std::string& problem) {
    if (!S().reported.insert(key).second) return;
    Log::Error("Preferences: the value of '" + key + "' " + problem + "; using the default");
}

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must have reached the end:
    // "12" parses, "12abc" and " 12" do not. For a 32-bit int, "3000000000" fails as out of range.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void WriteText(const std::string& key, const std::string& text) {
    // A new value gets a new chance to be reported if it turns out unreadable.
    S().reported.erase(key);
    if (!S().encrypt) {
        Preferences::Store().SetText(key, text);
        return;
    }
    auto sealed = Cipher().Seal(key, text);
    // A failed seal leaves the earlier value in the store; the text is not written unsealed
    // instead.
    if (!sealed) {
        Log::Error("Preferences: could not seal the value of '" + key + "'; it was not stored");
        return;
    }
    Preferences::Store().SetText(key, *sealed);
}

}  // namespace

void Preferences::SetStore(PrefsStore* store, const PrefsCipher* cipher) {
    S().store = store;
    S().cipher = cipher;
    S().reported.clear();
}

PrefsStore& Preferences::Store() {
    if (S().store) return *S().store;
    // The memory store outlives a SetStore: values written before it are not copied over, and show
    // up again once the store is set back to null.
    if (!S().memoryStore) S().memoryStore = std::make_unique<MemoryPrefsStore>();
    return *S().memoryStore;
}

bool Preferences::HasKey(const std::string& key) {
    return Store().Has(key);
}

std::optional<std::string> Preferences::ReadText(const std::string& key) {
    auto stored = Store().Get(key);
    if (!stored) return std::nullopt;
    if (auto* number = std::get_if<int64_t>(&*stored)) {
        // A native integer was never sealed: a sealed key refuses it, or anyone with the
        // database tool could set the rubies.
        if (!S().encrypt) return std::to_string(*number);
        ReportOnce(key, "is not sealed");
        return std::nullopt;
    }
    auto& text = std::get<std::string>(*stored);
    if (!S().encrypt) return std::move(text);
    auto plain = Cipher().Open(key, text);
    if (!plain) ReportOnce(key, "does not open (damaged, or sealed under another password)");
    return plain;
}

void Preferences::SetInt(const std::string& key, int value) {
    WriteText(key, std::to_string(value));
}

std::optional<int> Preferences::ReadWhole(const std::string& key) {
    auto text = ReadText(key);
    if (!text) return std::nullopt;
    auto value = ParseWhole<int>(*text);
    if (!value) ReportOnce(key, "is not a whole number");
    return value;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return ReadWhole(key).value_or(defaultValue);
}

bool Preferences::GetBool(const std::string& key, bool defaultValue) {
    auto value = ReadWhole(key);
    return value ? *value == 1 : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    WriteText(key, value);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto text = ReadText(key);
    return text ? *text : defaultValue;
}

void Preferences::SetDouble(const std::string& key, double value) {
    S().reported.erase(key);
    Store().SetText(key, DoubleToString(value));
}

double Preferences::GetDouble(const std::string& key, double defaultValue) {
    auto stored = Store().Get(key);
    if (!stored) return defaultValue;
    if (auto* number = std::get_if<int64_t>(&*stored)) return static_cast<double>(*number);
    const auto& text = std::get<std::string>(*stored);
    // Empty text counts as 0, not as the default: with a default of 1 it still reads 0, and
    // nothing is reported.
    if (text.empty()) return 0;
    auto value = ParseWhole<double>(text);
    if (!value) {
        ReportOnce(key, "is not a number");
        return defaultValue;
    }
    return *value;
}

std::string Preferences::DoubleToString(double value) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // to_chars cannot run out of room and ec needs no check.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

double Preferences::StringToDouble(const std::string& text) {
    return ParseWhole<double>(text).value_or(0);
}

void Preferences::SetEncryption(bool on) {
    S().encrypt = on;
}

bool Preferences::IsEncryptionOn() {
    return S().encrypt;
}

void Preferences::PrepareCipher() {
    // A first seal also draws the first nonce.
    (void)Cipher().Seal("", "");
}

void Preferences::Save() {
    Store().Save();
}

void Preferences::DeleteAll() {
    Store().DeleteAll();
    S().reported.clear();
}
