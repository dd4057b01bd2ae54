/*
 * Seals short preference texts and checks when they can be opened again. A sealed value is bound
 * to both the cipher's key and the name it was stored under, so changing either, or the text
 * itself, yields nullopt instead of a wrong value. Ciphers are built from a fixed key, or from a
 * password plus a salt that the store keeps.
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
    // The results are optionals, and two failed seals would compare equal, so this also fails when
    // sealing does.
    EXPECT_NE(cipher.Seal("coins", "10"), cipher.Seal("coins", "10"));
}

TEST(PrefsCipher, AnyChangedCharacterMakesTheValueUnreadable) {
    PrefsCipher cipher(KeyOf(1));
    const std::string sealed = *cipher.Seal("coins", "1234");
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string tampered = sealed;
        // Picking B where an A already stands guarantees that every position really changes.
        tampered[i] = tampered[i] == 'A' ? 'B' : 'A';
        EXPECT_EQ(cipher.Open("coins", tampered), std::nullopt) << "changed at " << i;
    }
    const std::string broken[] = {"", sealed.substr(0, sealed.size() - 4), "10", sealed + "AAAA"};
    for (const std::string& text : broken) {
        EXPECT_EQ(cipher.Open("coins", text), std::nullopt) << text;
    }
}

TEST(PrefsCipher, StoreKeepsItsSaltSoThePasswordOpensLaterRuns) {
    MemoryPrefsStore store;
    // This first call leaves the salt in the store; the later ciphers on the same store must reuse
    // it to derive the same key.
    auto sealed = *PrefsCipher::ForStore(store, "secret").Seal("coins", "7");
    EXPECT_TRUE(store.GetMeta(PrefsCipher::kSaltName));
    EXPECT_EQ(PrefsCipher::ForStore(store, "secret").Open("coins", sealed), "7");
    EXPECT_EQ(PrefsCipher::ForStore(store, "another").Open("coins", sealed), std::nullopt);
    MemoryPrefsStore otherInstall;
    EXPECT_EQ(PrefsCipher::ForStore(otherInstall, "secret").Open("coins", sealed), std::nullopt)
        << "each installation has its own salt";
}

}  // namespace
