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

    explicit PrefsCipher(const Key& key) : key_(key) {}
    ~PrefsCipher();
    PrefsCipher(const PrefsCipher&) = default;
    PrefsCipher& operator=(const PrefsCipher&) = default;

    // PBKDF2-HMAC-SHA256; slow on purpose, so do it once per run.
    static Key DeriveKey(std::string_view password, std::string_view salt,
                         int iterations = kIterations);
    // The store's cipher: its salt is read from the store, or made and kept there.
    static PrefsCipher ForStore(PrefsStore& store, std::string_view password);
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
