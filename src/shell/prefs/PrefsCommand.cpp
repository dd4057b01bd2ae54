/*
 * Prints stored preferences as JSON, choosing for each key by PrefKeys::EncodingOf whether the raw
 * value is shown or opened through Preferences::ReadText. Dump and Get both force the encryption
 * switch on for their duration, since Decode depends on it for sealed values, and write nothing to
 * the store.
 */
#include "shell/prefs/PrefsCommand.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/store/PrefsStore.h"
#include "shell/prefs/PrefKeys.h"
#include "shell/prefs/Preferences.h"

using nlohmann::json;

namespace {

// Only text that is an integer from end to end becomes a JSON number: "12" gives 12, while "12a",
// "1.5" and "" stay strings.
json IntegerOrText(const std::string& text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    return text;
}

json Decode(const std::string& key, const PrefsStore::Value& stored) {
    PrefEncoding encoding = PrefKeys::EncodingOf(key);
    if (auto* number = std::get_if<int64_t>(&stored)) {
        // What the game reads: a sealed key does not take a number that was never sealed.
        bool sealed = encoding == PrefEncoding::EncryptedInt ||
                      encoding == PrefEncoding::EncryptedBool ||
                      encoding == PrefEncoding::EncryptedText;
        return sealed ? json(nullptr) : json(*number);
    }
    const auto& raw = std::get<std::string>(stored);
    switch (encoding) {
        case PrefEncoding::PlainText:
            return raw;
        case PrefEncoding::PlainNumber:
            return raw.empty() ? json(0.0) : json(Preferences::StringToDouble(raw));
        case PrefEncoding::PlainInt:
            return IntegerOrText(raw);
        default:
            break;
    }
    // The plain encodings have returned by now: with the switch on, ReadText would try to open
    // their unsealed text.
    auto plain = Preferences::ReadText(key);
    // A name outside the table may hold unsealed text, so what does not open is shown raw instead
    // of null.
    if (!plain) return encoding == PrefEncoding::Unknown ? json(raw) : json(nullptr);
    switch (encoding) {
        case PrefEncoding::EncryptedBool:
            return *plain == "1";
        case PrefEncoding::EncryptedText:
            return *plain;
        default:
            return IntegerOrText(*plain);
    }
}

// Reads under the encryption switch the game normally has on.
class SwitchOn {
public:
    SwitchOn() : was_(Preferences::IsEncryptionOn()) { Preferences::SetEncryption(true); }
    // Puts the former state back on every way out, the early return in Get included.
    ~SwitchOn() { Preferences::SetEncryption(was_); }

private:
    bool was_;
};

}  // namespace

int PrefsCommand::Dump(std::ostream& out) {
    SwitchOn on;
    json all = json::object();
    PrefsStore& store = Preferences::Store();
    for (const std::string& key : store.Keys()) {
        if (auto stored = store.Get(key)) all[key] = Decode(key, *stored);
    }
    out << all.dump(2) << "\n";
    return 0;
}

int PrefsCommand::Get(const std::string& key, std::ostream& out, std::ostream& err) {
    SwitchOn on;
    auto stored = Preferences::Store().Get(key);
    if (!stored) {
        err << "no preference named '" << key << "'\n";
        return 1;
    }
    out << Decode(key, *stored).dump() << "\n";
    return 0;
}
