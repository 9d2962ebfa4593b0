/*
 * Follows a pass phrase to its key, and a text to its Base64 form and back, with TCast256 and
 * SHA-1. The 20-byte digest of the phrase becomes a 160-bit key, from which the starting vector is
 * derived. Each text moves the chaining vector on, so it can be read back only by a cipher with
 * the same phrase that stands at the same place in the sequence.
 */
#include "TestBytes.h"
#include "crypto/Base64.h"
#include "crypto/Cast256.h"
#include "crypto/CipherErrors.h"
#include "crypto/Sha1.h"

#include <gtest/gtest.h>
#include <string>

namespace glossary::crypto {
namespace {

using testing::TBytes;

const std::u16string PassPhrase = u"Pr3fixKey0\u00A7\u0001\u00FFK9abcdeZ";

TBytes sha1Of(const void* bytes, std::size_t size) {
    TSha1 hash;
    hash.Init();
    hash.Update(bytes, size);
    TBytes digest(20);
    hash.Final(digest.data());
    return digest;
}

// Must be called before any text is processed, as GetIV returns the current chaining vector. With
// no vector given it is the zero block enciphered, so comparing two of them compares keys without
// reading them.
TBytes startingVector(const TCast256& cipher) {
    TBytes iv(16);
    cipher.GetIV(iv.data());
    return iv;
}

TEST(CipherString, Utf16PassPhraseKeysWithTheDigestOfItsLittleEndianBytes) {
    TBytes phraseBytes;
    for (const char16_t unit : PassPhrase) {
        // Splitting by value puts the low byte first on any host: U+00A7 becomes A7 00.
        phraseBytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        phraseBytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    const TBytes digest = sha1Of(phraseBytes.data(), phraseBytes.size());
    TCast256 direct;
    direct.Init(digest.data(), 160, nullptr);

    TCast256 fromPhrase;
    fromPhrase.InitStr(PassPhrase, HashClassOf<TSha1>);
    EXPECT_EQ(startingVector(fromPhrase), startingVector(direct));
    EXPECT_EQ(fromPhrase.EncryptString(std::u16string(u"Pompa")),
              direct.EncryptString(std::u16string(u"Pompa")));
}

TEST(CipherString, EightBitPassPhraseKeysWithTheDigestOfItsBytes) {
    // The hex escape ends at the p, which is no hex digit, so E9 is a single byte outside ASCII.
    const std::string phrase = "pass\xE9phrase";
    const TBytes digest = sha1Of(phrase.data(), phrase.size());
    TCast256 direct;
    direct.Init(digest.data(), 160, nullptr);
    TCast256 fromPhrase;
    fromPhrase.InitStr(phrase, HashClassOf<TSha1>);
    EXPECT_EQ(startingVector(fromPhrase), startingVector(direct));
}

TEST(CipherString, Utf16TextsComeBackOnASecondCipherWithTheSamePassPhrase) {
    const std::u16string texts[] = {u"",
                                    u"a",
                                    u"Valvola di sicurezza",
                                    u"caff\u00E8 \u20AC \u4E2D\u6587 \U0001F600",
                                    u"riga uno\r\nriga due #13#10",
                                    std::u16string(46, u'\u0101')};
    for (const std::u16string& text : texts) {
        TCast256 encipherer;
        encipherer.InitStr(PassPhrase, HashClassOf<TSha1>);
        const std::u16string stored = encipherer.EncryptString(text);
        // Two bytes per unit, and four characters for each group of three bytes begun: one unit
        // gives (2 + 2) / 3 * 4 = 4, 46 units give 94 / 3 * 4 = 124 with whole-number division,
        // and the empty text gives 0.
        EXPECT_EQ(stored.size(), (2 * text.size() + 2) / 3 * 4);

        TCast256 decipherer;
        decipherer.InitStr(PassPhrase, HashClassOf<TSha1>);
        EXPECT_EQ(decipherer.DecryptString(stored), text);
    }
}

TEST(CipherString, EightBitTextsComeBackOnASecondCipherWithTheSamePassPhrase) {
    // The explicit length of 3 keeps the leading zero byte, at which the string would otherwise
    // end.
    for (const std::string& text :
         {std::string(), std::string("x"), std::string("\0\xFF\x80", 3), std::string(100, 'k')}) {
        TCast256 encipherer;
        encipherer.InitStr(std::string("phrase"), HashClassOf<TSha1>);
        const std::string stored = encipherer.EncryptString(text);
        EXPECT_EQ(stored, B64EncodeText(B64DecodeText(stored))); // plain Base64
        TCast256 decipherer;
        decipherer.InitStr(std::string("phrase"), HashClassOf<TSha1>);
        EXPECT_EQ(decipherer.DecryptString(stored), text);
    }
}

TEST(CipherString, TextsFollowEachOtherUnlessReset) {
    TCast256 cipher;
    cipher.InitStr(PassPhrase, HashClassOf<TSha1>);
    const std::u16string text = u"stessa parola";
    const std::u16string first = cipher.EncryptString(text);
    // The second call starts from a vector made of the first text's ciphertext, so equal texts
    // come out different.
    EXPECT_NE(cipher.EncryptString(text), first);
    cipher.Reset();
    EXPECT_EQ(cipher.EncryptString(text), first);
}

TEST(CipherString, StringsUseCfb8WhateverTheMode) {
    TCast256 cipher;
    cipher.InitStr(std::string("phrase"), HashClassOf<TSha1>);
    const std::string expected = cipher.EncryptString(std::string("testo di prova"));
    cipher.setCipherMode(TCipherMode::cmCBC);
    // Without this the second text would continue from the first and differ for that reason alone.
    cipher.Reset();
    EXPECT_EQ(cipher.EncryptString(std::string("testo di prova")), expected);
}

TEST(CipherString, AnOddLastDecodedByteIsDropped) {
    TCast256 cipher;
    cipher.InitStr(PassPhrase, HashClassOf<TSha1>);
    const std::u16string stored = cipher.EncryptString(std::u16string(u"ab"));
    // Base64 characters are all ASCII, so narrowing them unit by unit loses nothing.
    std::string bytes = B64DecodeText(std::string(stored.begin(), stored.end()));
    // The two letters make four bytes. A fifth is half a UTF-16 unit, which must not show up as a
    // third character.
    bytes.push_back('\x5A');
    const std::string odd = B64EncodeText(bytes);

    cipher.Reset();
    EXPECT_EQ(cipher.DecryptString(std::u16string(odd.begin(), odd.end())), u"ab");
}

TEST(CipherString, BurntCipherRefusesEvenAnEmptyText) {
    TCast256 cipher;
    cipher.InitStr(PassPhrase, HashClassOf<TSha1>);
    cipher.Burn();
    EXPECT_THROW(cipher.DecryptString(std::u16string()), EBlockCipherError);
    EXPECT_THROW(cipher.DecryptString(std::string()), EBlockCipherError);
}

} // namespace
} // namespace glossary::crypto
