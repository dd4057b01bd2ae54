#pragma once
#include <optional>
#include <string>

class PrefsStore;
class PrefsCipher;

// The typed facade over the preference store. Integers, bools and texts are sealed by the
// cipher while the encryption switch is on; doubles are plain round-trip text. A value that
// does not open or parse reads as absent (the operation's default) and is reported once.
class Preferences {
public:
    // Where values go. Until a store is set, values live in memory for this process only.
    static void SetStore(PrefsStore* store, const PrefsCipher* cipher);
    // The store itself, for its own integers ("videoclick") and for tools.
    static PrefsStore& Store();

    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key) { return GetInt(key, 0); }
    static int GetInt(const std::string& key, int defaultValue);

    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    // Any stored number other than 1 reads as false.
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key) { return GetString(key, ""); }
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static void SetDouble(const std::string& key, double value);
    static double GetDouble(const std::string& key) { return GetDouble(key, 0); }
    static double GetDouble(const std::string& key, double defaultValue);

    // The shortest text that parses back to the same double.
    static std::string DoubleToString(double value);
    // 0 for an empty or unreadable text.
    static double StringToDouble(const std::string& text);

    // The encryption switch: off only around the plain documents' own reads and writes.
    static void SetEncryption(bool on);
    static bool IsEncryptionOn();

    // Makes everything written so far survive a power loss.
    static void Save();
    // Makes the key that seals values now rather than at the first write; the first use of
    // the system's random source is slow, and a run that times a level does it beforehand.
    static void PrepareCipher();
    static void DeleteAll();

    // The value's text as the game reads it under the current switch; empty when absent or
    // when it does not open.
    static std::optional<std::string> ReadText(const std::string& key);
    // The stored whole number, or none when absent or unreadable (reported once).
    static std::optional<int> ReadWhole(const std::string& key);
};
