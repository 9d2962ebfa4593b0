// Key material after use: the cipher's key schedule and vectors hold the wipe pattern after
// a decipherment, and no freed block of memory still holds the pass phrase, the edition key,
// the digest made from them or the starting vector derived from it; the edition's key type
// sets up the cipher of exactly the pass phrase and leaves nothing behind when it goes.
#include "FreedMemoryWatch.h"
#include "KeyMaterialAccess.h"
#include "crypto/Cast256.h"
#include "crypto/SecureWipe.h"
#include "crypto/Sha1.h"
#include "dictionary/EditionKey.h"
#include "dictionary/EntryDecipherer.h"

#include <QString>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace glossary {
namespace {

namespace gc = crypto;
using Bytes = std::vector<std::uint8_t>;

const QString Prefix = QStringLiteral("Tq7Vx2Kp9L");
const EditionKeySettings KeySettings{Prefix, QStringLiteral("5a1f03c7e9b2480d6e11")};
// The edition key of the settings above, a character per pair of digits.
const QString DecodedKey = QString::fromUtf16(u"\u005A\u001F\u0003\u00C7\u00E9\u00B2\u0048"
                                              u"\u000D\u006E\u0011");

Bytes utf16Le(const QString& text) {
    Bytes bytes;
    for (const QChar c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    return bytes;
}

// The secrets of the pass phrase above, worked out here with the primitives themselves.
struct Secrets {
    Bytes passPhrase = utf16Le(Prefix + DecodedKey);
    Bytes editionKey = utf16Le(DecodedKey);
    Bytes digest = Bytes(20);
    Bytes digestWords = Bytes(20); // the digest as SHA-1 holds it, in host-order words
    Bytes startingVector = Bytes(16);

    Secrets() {
        gc::TSha1 hash;
        hash.Init();
        hash.Update(passPhrase.data(), passPhrase.size());
        hash.Final(digest.data());
        for (std::size_t word = 0; word < 5; ++word) {
            const std::uint32_t value = (std::uint32_t{digest[4 * word]} << 24) |
                                        (std::uint32_t{digest[4 * word + 1]} << 16) |
                                        (std::uint32_t{digest[4 * word + 2]} << 8) |
                                        std::uint32_t{digest[4 * word + 3]};
            std::memcpy(digestWords.data() + 4 * word, &value, 4);
        }
        gc::TCast256 cipher;
        cipher.Init(digest.data(), 160, nullptr);
        cipher.GetIV(startingVector.data());
    }

    std::vector<Bytes> all() const {
        return {passPhrase, editionKey, digest, digestWords, startingVector};
    }
};

const char* const SecretNames[] = {"pass phrase", "edition key", "digest", "digest words",
                                   "starting vector"};

void expectNoneFound(const test::FreedMemoryWatch& watch) {
    EXPECT_GT(watch.freedBlocks(), 0) << "the watch saw nothing";
    const std::vector<int> findings = watch.findings();
    for (std::size_t k = 0; k < findings.size(); ++k) {
        EXPECT_EQ(findings[k], 0) << SecretNames[k] << " left in freed memory";
    }
}

const QString Terms[] = {
    QStringLiteral("impedenza"),
    QString::fromUtf16(u"Z = R + jX, misurata in ohm (\u03A9)."),
    QStringLiteral("una riga\r\nun'altra"),
};

QString storedFormOf(const QString& term) {
    gc::TCast256 cipher;
    cipher.InitStr((Prefix + DecodedKey).toStdU16String(), gc::HashClassOf<gc::TSha1>);
    return QString::fromStdU16String(cipher.EncryptString(term.toStdU16String()));
}

TEST(KeyMaterial, EachDeciphermentEndsWithTheCipherBurntToTheWipePattern) {
    const std::u16string passPhrase = (Prefix + DecodedKey).toStdU16String();
    for (const QString& term : Terms) {
        const std::u16string stored = storedFormOf(term).toStdU16String();
        gc::TCast256 cipher;
        cipher.InitStr(passPhrase, gc::HashClassOf<gc::TSha1>);
        EXPECT_EQ(QString::fromStdU16String(cipher.DecryptString(stored)), term);
        EXPECT_FALSE(gc::TKeyMaterialInspector::allKeyMaterialIs(cipher, gc::WipeByte));
        cipher.Burn();
        EXPECT_TRUE(gc::TKeyMaterialInspector::allKeyMaterialIs(cipher, gc::WipeByte));
    }
}

TEST(KeyMaterial, PassPhraseSetUpAndDecipheringLeaveNoSecretInFreedMemory) {
    const Secrets secrets;
    const std::u16string passPhrase = (Prefix + DecodedKey).toStdU16String();
    const std::u16string stored = storedFormOf(Terms[1]).toStdU16String();
    const std::vector<Bytes> watched = secrets.all();
    const test::FreedMemoryWatch watch(watched);
    {
        // On the heap, so that the cipher's own block is searched when it is freed.
        auto cipher = std::make_unique<gc::TCast256>();
        cipher->InitStr(passPhrase, gc::HashClassOf<gc::TSha1>);
        EXPECT_EQ(QString::fromStdU16String(cipher->DecryptString(stored)), Terms[1]);
    }
    expectNoneFound(watch);
}

TEST(KeyMaterial, TheProgramsDeciphererLeavesNoSecretInFreedMemory) {
    const Secrets secrets;
    std::vector<QString> stored;
    for (const QString& term : Terms) {
        stored.push_back(storedFormOf(term));
    }
    const std::vector<Bytes> watched = secrets.all();
    const test::FreedMemoryWatch watch(watched);
    {
        const auto decipherer = std::make_unique<EntryDecipherer>(EditionKey(KeySettings));
        for (std::size_t k = 0; k < stored.size(); ++k) {
            EXPECT_EQ(decipherer->DecryptThis(stored[k]), Terms[k]);
        }
    }
    expectNoneFound(watch);
}

// Whether the key's cipher deciphers what was enciphered under the prefix followed by the
// decoded key.
bool deciphersUnderThePassPhrase(const EditionKey& key) {
    const std::unique_ptr<gc::TCast256> cipher = key.setUpCipher();
    if (cipher == nullptr) {
        return false;
    }
    const std::u16string stored = storedFormOf(Terms[1]).toStdU16String();
    return QString::fromStdU16String(cipher->DecryptString(stored)) == Terms[1];
}

TEST(EditionKey, IsThePrefixFollowedByTheDecodedKey) {
    const EditionKey key(KeySettings);
    EXPECT_FALSE(key.isEmpty());
    EXPECT_TRUE(deciphersUnderThePassPhrase(key));
}

TEST(EditionKey, WithoutKeySettingsIsEmptyAndSetsUpNoCipher) {
    const EditionKey key(EditionKeySettings{});
    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(key.setUpCipher(), nullptr);
    EXPECT_TRUE(EditionKey().isEmpty());
}

TEST(EditionKey, MovedFromIsEmpty) {
    EditionKey from(KeySettings);
    const EditionKey to(std::move(from));
    EXPECT_TRUE(from.isEmpty()); // NOLINT(bugprone-use-after-move): the state is the point
    EXPECT_TRUE(deciphersUnderThePassPhrase(to));
    EditionKey assigned;
    assigned = EditionKey(KeySettings);
    EXPECT_TRUE(deciphersUnderThePassPhrase(assigned));
}

// The key is made, moved, assigned over and used to set up a cipher, all on the heap, so that
// every block it held is searched when it is freed.
TEST(EditionKey, LeavesNoSecretInFreedMemory) {
    const Secrets secrets;
    const QString stored = storedFormOf(Terms[0]);
    const std::vector<Bytes> watched = secrets.all();
    const test::FreedMemoryWatch watch(watched);
    {
        auto made = std::make_unique<EditionKey>(KeySettings);
        auto moved = std::make_unique<EditionKey>(std::move(*made));
        made.reset();
        auto assigned = std::make_unique<EditionKey>(KeySettings);
        *assigned = std::move(*moved);
        moved.reset();
        const EntryDecipherer decipherer(*assigned);
        assigned.reset();
        EXPECT_EQ(decipherer.DecryptThis(stored), Terms[0]);
    }
    expectNoneFound(watch);
}

TEST(KeyMaterial, TheWatchFindsASecretLeftBehind) {
    const Secrets secrets;
    const std::vector<Bytes> watched = secrets.all();
    const test::FreedMemoryWatch watch(watched);
    { const auto careless = std::make_unique<Bytes>(secrets.digest); }
    EXPECT_EQ(watch.findings()[2], 1);
}

} // namespace
} // namespace glossary
