/*
 * Pins down how a stored text becomes the shown one. Without a key only the line-break markers
 * change, into CR LF; with a key the text is Base64 over TCast256 output, and markers stay
 * untouched. Most keyed tests make their input with storedFormOf and read it back, which proves
 * that both directions agree, and one fixed text ties them to an outside implementation.
 */
#include "dictionary/EntryDecipherer.h"

#include "crypto/Base64.h"
#include "crypto/Cast256.h"
#include "crypto/Sha1.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

struct KeylessCase {
    const char* name;
    QString stored;
    QString shown;
};

// GoogleTest calls this to show the parameter in failure messages; it has to sit in the namespace
// of KeylessCase to be found.
void PrintTo(const KeylessCase& keylessCase, std::ostream* out) {
    *out << keylessCase.name;
}

class KeylessDecipherment : public ::testing::TestWithParam<KeylessCase> {};

TEST_P(KeylessDecipherment, ShowsTheStoredTextWithLineBreaksRestored) {
    const EntryDecipherer decipherer{EditionKey()};
    EXPECT_EQ(decipherer.DecryptThis(GetParam().stored), GetParam().shown);
}

// The marker counts only as the whole sequence #13#10: "relè #13 10" lacks the second # and
// "#13#1#10" has a stray #1 in between, so both stay as they are. The case names become test names
// and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeylessDecipherment,
    ::testing::Values(
        KeylessCase{"Empty", QString(), QString()},
        KeylessCase{"NoMarker", QStringLiteral("relè #13 10"), QStringLiteral("relè #13 10")},
        KeylessCase{"OneMarker", QStringLiteral("a#13#10b"), QStringLiteral("a\r\nb")},
        KeylessCase{"TwoInARow", QStringLiteral("a#13#10#13#10b"), QStringLiteral("a\r\n\r\nb")},
        KeylessCase{"Scattered", QStringLiteral("#13#10a#13#10b#13#10"),
                    QStringLiteral("\r\na\r\nb\r\n")},
        KeylessCase{"MixedCaseAround", QStringLiteral("Ab#13#10cD"), QStringLiteral("Ab\r\ncD")},
        KeylessCase{"NotAMarkerWhenBroken", QStringLiteral("#13#1#10"),
                    QStringLiteral("#13#1#10")}),
    [](const ::testing::TestParamInfo<KeylessCase>& caseInfo) { return caseInfo.param.name; });

const EditionKeySettings KeySettings{QStringLiteral("Tq7Vx2Kp9L"),
                                     QStringLiteral("5a1f03c7e9b2480d6e11")};

// The pass phrase of the key settings above: the prefix, then a character per pair of digits.
const std::u16string PassPhrase = u"Tq7Vx2Kp9L\u005A\u001F\u0003\u00C7\u00E9\u00B2\u0048\u000D"
                                  u"\u006E\u0011";

// The stored form as the data preparation makes it, with a fresh cipher for the one text.
QString storedFormOf(const QString& term) {
    // A cipher carries its chaining state on from one text to the next, so sharing one here would
    // give later texts another stored form.
    crypto::TCast256 cipher;
    cipher.InitStr(PassPhrase, crypto::HashClassOf<crypto::TSha1>);
    return QString::fromStdU16String(cipher.EncryptString(term.toStdU16String()));
}

TEST(KeyedDecipherment, GivesBackEveryTextWithOneSetUpCipher) {
    const EntryDecipherer decipherer{EditionKey(KeySettings)};
    const QString terms[] = {
        QStringLiteral("relè"),
        QString::fromUtf16(u"impedenza \u03A9"),                 // above U+00FF
        QString::fromUtf16(u"pulsazione \U0001D714 = 2\u03C0f"), // a surrogate pair
        QStringLiteral("una riga\r\nun'altra"),
        QStringLiteral("a"),
    };
    for (const QString& term : terms) {
        const QString stored = storedFormOf(term);
        // Two bytes per UTF-16 unit, then four characters for every three bytes begun: "relè" has
        // 4 units, 8 bytes and 12 characters. Enciphering itself adds no bytes.
        EXPECT_EQ(stored.size(), 4 * ((2 * term.size() + 2) / 3));
        EXPECT_EQ(decipherer.DecryptThis(stored), term);
    }
    EXPECT_EQ(decipherer.DecryptThis(QString()), QString());
}

TEST(KeyedDecipherment, DropsTheLastByteOfAnOddByteCount) {
    const std::string ciphertext =
        crypto::B64DecodeText(storedFormOf(QStringLiteral("AB")).toStdString());
    ASSERT_EQ(ciphertext.size(), 4U);
    // Five bytes make two whole units and half of a third; the half is dropped.
    const QString oddStored = QString::fromStdString(crypto::B64EncodeText(ciphertext + 'x'));

    const EntryDecipherer decipherer{EditionKey(KeySettings)};
    EXPECT_EQ(decipherer.DecryptThis(oddStored), QStringLiteral("AB"));
}

TEST(KeyedDecipherment, LeavesLineBreakMarkersAsTheyAre) {
    const EntryDecipherer decipherer{EditionKey(KeySettings)};
    const QString term = QStringLiteral("a#13#10b");
    EXPECT_EQ(decipherer.DecryptThis(storedFormOf(term)), term);
}

TEST(KeyedDecipherment, KeepsALeadingCharacterThatLooksLikeAByteOrderMark) {
    const EntryDecipherer decipherer{EditionKey(KeySettings)};
    // A decoder that looked for a byte order mark would swallow U+FEFF, or swap the bytes of the
    // text after U+FFFE.
    for (const char16_t first : {u'\uFEFF', u'\uFFFE'}) {
        const QString term = QChar(first) + QStringLiteral("nota");
        EXPECT_EQ(decipherer.DecryptThis(storedFormOf(term)), term);
    }
}

// A stored text made by another, independent implementation of the stored form: editions
// prepared elsewhere must stay readable, and this program must store a term the same way.
TEST(KeyedDecipherment, AgreesWithAStoredTextMadeElsewhere) {
    const EditionKey otherKey(
        {QStringLiteral("Abc123Xyz9"), QStringLiteral("0102030405060708090a")});
    const QString term = QStringLiteral("cavo elettrico");
    const QString stored = QStringLiteral("ZJQ62/wL5OdrzR1e9x6b0QTQ46J89wL+ctOGBw==");

    const EntryDecipherer decipherer(otherKey);
    EXPECT_EQ(decipherer.DecryptThis(stored), term);

    // Enciphering is checked as well, since a mistake made the same way in both directions would
    // go unnoticed in a round trip.
    const std::unique_ptr<crypto::TCast256> cipher = otherKey.setUpCipher();
    EXPECT_EQ(QString::fromStdU16String(cipher->EncryptString(term.toStdU16String())), stored);
}

TEST(KeyedDecipherment, AWrongKeyGivesAWrongTextOfTheSameLength) {
    // The last character of the edition key differs: 0x12 for 0x11.
    const EntryDecipherer decipherer{
        EditionKey({KeySettings.PassPhrasePrefix, QStringLiteral("5aa6b0062e7f700eacd0")})};
    const QString term = QStringLiteral("trasformatore");
    const QString shown = decipherer.DecryptThis(storedFormOf(term));
    // Nothing in the result's length tells a wrong key from the right one: 13 units go in and 13
    // come out.
    EXPECT_EQ(shown.size(), term.size());
    EXPECT_NE(shown, term);
}

} // namespace
} // namespace glossary
