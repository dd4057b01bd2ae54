/*
 * Turns preference values into printable sealed text and back, and ties a store to one password.
 * ForStore derives a key from the password and the store's salt, and hands out a cipher only when
 * that key proves right or nothing sealed is there yet. Seal and Open then handle single values:
 * nonce, ciphertext and tag are joined, Base64-encoded and prefixed. Salt and check value live in
 * the store's metadata, so clearing the preferences leaves them in place.
 */
#include "platform/store/PrefsCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/Log.h"
#include "platform/store/PrefsStore.h"

namespace {

// Seal and Open set no nonce length, so this has to stay OpenSSL's default for GCM.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;
// ForStore and IsSealedWith treat a stored salt of any other size as unusable.
constexpr size_t kSaltBytes = 16;
// Marks the layout of a sealed value, so a later one can be told apart.
constexpr std::string_view kPrefix = "g1:";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The context is null when allocation fails; Seal and Open test it before the first call.
CipherContext NewContext() {
    return CipherContext(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Base64(const std::string& bytes) {
    // Four characters for each started group of three bytes: 33 bytes give 4 * (35 / 3) = 44.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator and is
    // not counted in its result.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * text.size() / 4, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(text),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" yields 3, and taking off 2 leaves the
    // single byte "A".
    size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(static_cast<size_t>(n) - padding);
    // Spare bits in the last character are ignored by the decoder; a changed text must not
    // read as the same value.
    if (Base64(out) != text) return std::nullopt;
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so that a byte of 0x80 or more still gives an index from 0 to 15.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    // Accepts just the lowercase digits ToHex writes; anything else gives -1 and rejects the whole
    // text.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

}  // namespace

PrefsCipher::~PrefsCipher() {
    // A plain fill just before destruction could be optimised away; this call is not. Each copy of
    // a cipher wipes its own key.
    OPENSSL_cleanse(key_.data(), key_.size());
}

// The same password, salt and iteration count give the same key, so changing the default count
// would lock out existing stores.
PrefsCipher::Key PrefsCipher::DeriveKey(std::string_view password, std::string_view salt,
                                        int iterations) {
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        // Only an allocation failure gets here; a random key keeps this run's values sealed.
        Log::Error("Preferences: key derivation failed; values written now will not open later");
        RAND_bytes(key.data(), static_cast<int>(key.size()));
    }
    return key;
}

std::string PrefsCipher::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        return {};
    }
    return bytes;
}

namespace {

constexpr std::string_view kCheckText = "chainshot preferences";

bool HoldsSealedValue(const PrefsStore& store) {
    // Integers are skipped, since GetText returns nothing for them.
    for (const std::string& key : store.Keys()) {
        auto text = store.GetText(key);
        if (text && PrefsCipher::LooksSealed(*text)) return true;
    }
    return false;
}

// For stores written before the check value existed: the key is right when a value opens.
bool OpensAnyValue(const PrefsStore& store, const PrefsCipher& cipher) {
    for (const std::string& key : store.Keys()) {
        auto text = store.GetText(key);
        if (text && cipher.Open(key, *text)) return true;
    }
    return false;
}

}  // namespace

std::optional<PrefsCipher> PrefsCipher::ForStore(PrefsStore& store, std::string_view password) {
    std::optional<std::string> salt;
    // Salt that is not valid hex ends up empty here, just like a missing one.
    if (auto stored = store.GetMeta(kSaltName)) salt = FromHex(*stored);
    if (salt && salt->size() == kSaltBytes) {
        PrefsCipher cipher(DeriveKey(password, *salt));
        if (auto check = store.GetMeta(kCheckName)) {
            // A failed Open compares unequal to the text, so this one test covers a wrong key and
            // a damaged check value alike.
            if (cipher.Open(kCheckName, *check) != kCheckText) return std::nullopt;
            return cipher;
        }
        // Without a check value, one value that opens is proof enough of the key. The check is
        // then added, so the next run need not search.
        if (HoldsSealedValue(store) && !OpensAnyValue(store, cipher)) return std::nullopt;
        if (auto check = cipher.Seal(kCheckName, kCheckText)) store.SetMeta(kCheckName, *check);
        return cipher;
    }
    // Sealed values without their salt can never be opened again.
    if (HoldsSealedValue(store)) return std::nullopt;
    salt = RandomBytes(kSaltBytes);
    PrefsCipher cipher(DeriveKey(password, *salt));
    store.SetMeta(kSaltName, ToHex(*salt));
    if (auto check = cipher.Seal(kCheckName, kCheckText)) store.SetMeta(kCheckName, *check);
    return cipher;
}

// Only reads: unlike ForStore it creates neither salt nor check value, and without both it answers
// false, even if sealed values exist. It runs the full key derivation, so it is just as slow.
bool PrefsCipher::IsSealedWith(const PrefsStore& store, std::string_view password) {
    auto stored = store.GetMeta(kSaltName);
    auto salt = stored ? FromHex(*stored) : std::nullopt;
    auto check = store.GetMeta(kCheckName);
    if (!salt || salt->size() != kSaltBytes || !check) return false;
    return PrefsCipher(DeriveKey(password, *salt)).Open(kCheckName, *check) == kCheckText;
}

bool PrefsCipher::LooksSealed(std::string_view text) {
    return text.starts_with(kPrefix);
}

PrefsCipher PrefsCipher::WithRandomKey() {
    Key key{};
    RAND_bytes(key.data(), static_cast<int>(key.size()));
    return PrefsCipher(key);
}

std::optional<std::string> PrefsCipher::Seal(std::string_view keyName,
                                             std::string_view plain) const {
    std::string nonce = RandomBytes(kNonceBytes);
    // A nonce must not repeat under one key, so without fresh random bytes nothing is sealed.
    if (nonce.size() != kNonceBytes) return std::nullopt;
    CipherContext ctx = NewContext();
    std::string out = nonce;
    // Layout is nonce, ciphertext, tag: a 5-byte value takes 12 + 5 + 16 = 33 bytes. The pointer
    // below is taken after the resize, which may move the buffer.
    out.resize(kNonceBytes + plain.size() + kTagBytes);
    auto* cipherText = reinterpret_cast<unsigned char*>(out.data()) + kNonceBytes;
    int len = 0;
    int finalLen = 0;
    // The update with a null output feeds in the key name, which the tag then covers without it
    // being stored. GCM ciphertext is as long as the plain text, so the tag goes right behind it,
    // and it can be fetched only after the final step.
    bool ok =
        ctx &&
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), Bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, Bytes(keyName),
                          static_cast<int>(keyName.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), cipherText, &len, Bytes(plain),
                          static_cast<int>(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), cipherText + len, &finalLen) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes,
                            cipherText + plain.size()) == 1;
    if (!ok) return std::nullopt;
    return std::string(kPrefix) + Base64(out);
}

std::optional<std::string> PrefsCipher::Open(std::string_view keyName,
                                             std::string_view sealed) const {
    if (!sealed.starts_with(kPrefix)) return std::nullopt;
    auto raw = FromBase64(sealed.substr(kPrefix.size()));
    // Exactly 28 bytes is valid: that is a sealed empty text. Anything shorter would make the
    // subtraction below wrap around.
    if (!raw || raw->size() < kNonceBytes + kTagBytes) return std::nullopt;
    size_t textSize = raw->size() - kNonceBytes - kTagBytes;
    auto* data = reinterpret_cast<unsigned char*>(raw->data());
    // Filled before the tag has been checked, so it must not be returned until the final step
    // succeeds.
    std::string plain(textSize, '\0');
    auto* plainBytes = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext ctx = NewContext();
    int len = 0;
    // The key name goes in before the ciphertext, as in Seal; another name makes the tag mismatch.
    bool ok = ctx &&
              EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), data) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, Bytes(keyName),
                                static_cast<int>(keyName.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), plainBytes, &len, data + kNonceBytes,
                                static_cast<int>(textSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes,
                                  data + kNonceBytes + textSize) == 1;
    // The tag is checked by the final step; only a positive result means it matched.
    if (!ok || EVP_DecryptFinal_ex(ctx.get(), plainBytes + len, &len) <= 0) return std::nullopt;
    return plain;
}
