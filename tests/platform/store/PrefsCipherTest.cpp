/*
 * Checks how stored values are sealed and how a store is tied to its password. The first tests use
 * a cipher with a fixed key: a value opens only under the same name and key, and altered text does
 * not open. The later ones go through ForStore, which keeps a salt and a check value in the
 * store's metadata and returns nothing when it cannot confirm the key.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsCipher.h"

namespace {

PrefsCipher::Key KeyOf(unsigned char fill) {
    PrefsCipher::Key key;
    key.fill(fill);
    return key;
}

TEST(PrefsCipher, SealedTextOpensOnlyUnderItsKeyNameAndKey) {
    PrefsCipher cipher(KeyOf(1));
    // The empty text matters: it must open as an empty string, which differs from the nullopt of a
    // failed Open.
    for (std::string plain : {"", "10", "a longer text with \"quotes\" and \xc3\xa9"}) {
        auto sealed = cipher.Seal("coins", plain);
        ASSERT_TRUE(sealed);
        // A text as short as "10" could turn up in the sealed form by chance, so only longer ones
        // are searched for.
        if (plain.size() > 8) {
            EXPECT_EQ(sealed->find(plain), std::string::npos);
        }
        EXPECT_EQ(cipher.Open("coins", *sealed), plain);
        EXPECT_EQ(cipher.Open("unlocked_level", *sealed), std::nullopt) << "moved to another key";
        EXPECT_EQ(PrefsCipher(KeyOf(2)).Open("coins", *sealed), std::nullopt) << "other key";
    }
}

TEST(PrefsCipher, EveryWriteUsesAFreshNonce) {
    PrefsCipher cipher(KeyOf(1));
    // Name, key and text are the same both times. Two failed calls would compare equal, so the
    // test also fails if sealing does.
    EXPECT_NE(cipher.Seal("coins", "10"), cipher.Seal("coins", "10"));
}

TEST(PrefsCipher, AnyChangedCharacterMakesTheValueUnreadable) {
    PrefsCipher cipher(KeyOf(1));
    const std::string sealed = *cipher.Seal("coins", "1234");
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string tampered = sealed;
        // The replacement must differ from the original: an 'A' becomes 'B' and everything else
        // becomes 'A'.
        tampered[i] = tampered[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(cipher.Open("coins", tampered), std::nullopt) << "changed at " << i;
    }
    // Nothing at all, four characters short, plain text that was never sealed, and four characters
    // too many.
    const std::string broken[] = {"", sealed.substr(0, sealed.size() - 4), "10", sealed + "AAAA"};
    for (const std::string& text : broken) {
        EXPECT_EQ(cipher.Open("coins", text), std::nullopt) << text;
    }
}

TEST(PrefsCipher, StoreKeepsItsSaltSoThePasswordOpensLaterRuns) {
    MemoryPrefsStore store;
    // The first ForStore call on an empty store writes the salt, and the later calls on the same
    // store find it there.
    auto sealed = *PrefsCipher::ForStore(store, "secret")->Seal("coins", "7");
    EXPECT_TRUE(store.GetMeta(PrefsCipher::kSaltName));
    EXPECT_EQ(PrefsCipher::ForStore(store, "secret")->Open("coins", sealed), "7");
    EXPECT_FALSE(PrefsCipher::ForStore(store, "another")) << "the check value tells";
    MemoryPrefsStore otherInstall;
    EXPECT_EQ(PrefsCipher::ForStore(otherInstall, "secret")->Open("coins", sealed), std::nullopt)
        << "each installation has its own salt";
}

// A store whose key cannot be confirmed must not be used: its values would read as defaults
// and every new write would be sealed under a second key in the same file.
TEST(PrefsCipher, StoreSealedUnderAnotherKeyIsRefused) {
    using Meta = std::optional<std::string>;
    // Each case edits the salt and check value of a properly made store, then tries a password on
    // the result. A reset entry is left out of the second store.
    struct Case {
        const char* name;
        void (*edit)(Meta& salt, Meta& check);
        const char* password;
        bool refused;
    };
    const Case cases[] = {
        {"same password", [](Meta&, Meta&) {}, "secret", false},
        {"other password", [](Meta&, Meta&) {}, "another", true},
        {"salt missing", [](Meta& salt, Meta&) { salt.reset(); }, "secret", true},
        {"salt not hex", [](Meta& salt, Meta&) { salt = "zz"; }, "secret", true},
        {"check damaged", [](Meta&, Meta& check) { check = "g1:AAAA"; }, "secret", true},
        // Stores written before the check value: a value that opens confirms the key.
        {"no check, same password", [](Meta&, Meta& check) { check.reset(); }, "secret", false},
        {"no check, other password", [](Meta&, Meta& check) { check.reset(); }, "another", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This store is only the source of a genuine sealed value with its salt and check value.
        // The store under test is built from those parts below.
        MemoryPrefsStore made;
        auto sealed = *PrefsCipher::ForStore(made, "secret")->Seal("coins", "7");
        Meta salt = made.GetMeta(PrefsCipher::kSaltName);
        Meta check = made.GetMeta(PrefsCipher::kCheckName);
        c.edit(salt, check);
        MemoryPrefsStore store;
        store.SetText("coins", sealed);
        if (salt) store.SetMeta(PrefsCipher::kSaltName, *salt);
        if (check) store.SetMeta(PrefsCipher::kCheckName, *check);

        auto cipher = PrefsCipher::ForStore(store, c.password);
        EXPECT_EQ(!cipher, c.refused);
        if (cipher) {
            EXPECT_EQ(cipher->Open("coins", sealed), "7");
            // In the case without a check value this shows that ForStore wrote one after the
            // sealed value confirmed the key.
            EXPECT_TRUE(store.GetMeta(PrefsCipher::kCheckName)) << "the key is recorded";
        }
    }
}

// Plain values say nothing about an earlier key, so a missing salt is no reason to refuse here,
// unlike in the "salt missing" case, where a sealed value is present.
TEST(PrefsCipher, StoreWithoutSealedValuesTakesAFreshKey) {
    MemoryPrefsStore store;
    store.SetText("ask_rate_time", "12.5");
    store.SetInteger("videoclick", 3);
    EXPECT_TRUE(PrefsCipher::ForStore(store, "secret"));
    EXPECT_TRUE(store.GetMeta(PrefsCipher::kSaltName));
}

}  // namespace
