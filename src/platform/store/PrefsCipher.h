#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

class PrefsStore;

// Seals preference values with AES-256-GCM. Each value gets a fresh nonce and is bound to its
// key name, so a sealed value copied under another key does not open.
class PrefsCipher {
public:
    using Key = std::array<unsigned char, 32>;

    static constexpr int kIterations = 100000;
    static constexpr const char* kSaltName = "cipher_salt";
    // A known text sealed under the store's key, so a wrong key is seen before anything is
    // read or written with it.
    static constexpr const char* kCheckName = "cipher_check";

    explicit PrefsCipher(const Key& key) : key_(key) {}
    ~PrefsCipher();
    PrefsCipher(const PrefsCipher&) = default;
    PrefsCipher& operator=(const PrefsCipher&) = default;

    // PBKDF2-HMAC-SHA256; slow on purpose, so do it once per run.
    static Key DeriveKey(std::string_view password, std::string_view salt,
                         int iterations = kIterations);
    // The store's cipher: its salt and check value are read from the store, or made and kept
    // there while it holds nothing sealed. Empty when the store's values were sealed under
    // another key (another password, or a salt that is missing or damaged): its values can
    // then never be read, and writing beside them would mix two keys in one file.
    static std::optional<PrefsCipher> ForStore(PrefsStore& store, std::string_view password);
    // Whether the store's check value shows it was sealed with this password.
    static bool IsSealedWith(const PrefsStore& store, std::string_view password);
    // Whether a stored text has the form of a sealed value.
    static bool LooksSealed(std::string_view text);
    // For stores that do not outlive the process.
    static PrefsCipher WithRandomKey();
    static std::string RandomBytes(size_t count);

    // Printable text; empty only if the crypto library fails.
    std::optional<std::string> Seal(std::string_view keyName, std::string_view plain) const;
    // Empty for anything that was not sealed under this key name with this key.
    std::optional<std::string> Open(std::string_view keyName, std::string_view sealed) const;

private:
    Key key_;
};
