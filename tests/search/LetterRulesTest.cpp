#include "text/LetterRules.h"

#include "text/AccentFoldingTable.h"
#include "text/FoldedText.h"
#include "text/TextRoutines.h"

#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace glossary {
namespace {

struct FoldCase {
    const char16_t* lang1;
    const char16_t* lang2;
    const char16_t* text;
    const char16_t* folded;
};

void PrintTo(const FoldCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.lang1).toStdString() << '-'
         << QString::fromUtf16(c.lang2).toStdString() << ": "
         << QString::fromUtf16(c.text).toStdString();
}

class LanguageFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(LanguageFolding, FoldsWhatTheLanguagesReadersExpect) {
    const FoldCase& c = GetParam();
    const LetterRules& letters = LetterRules::forLanguages(c.lang1, c.lang2);
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(FoldAccents(text, letters), QString::fromUtf16(c.folded));
    QString inPlace = text;
    foldAccentsInPlace(inPlace, letters);
    EXPECT_EQ(inPlace, QString::fromUtf16(c.folded));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageFolding,
    ::testing::Values(
        // German: the umlauts and the sharp s, capitals too; what German does not fold stays.
        FoldCase{u"de", u"en", u"L\u00E4ufer L\u00F6tstelle \u00DCberstrom",
                 u"Laufer Lotstelle Uberstrom"},
        FoldCase{u"de-DE", u"en", u"Stra\u00DFe \u00C4RGER \u00D6L GRO\u1E9E",
                 u"Strasse ARGER OL GROSS"},
        FoldCase{u"en", u"de-AT", u"M\u00FCnze \u00C1 \u00F2", u"Munze \u00C1 \u00F2"},
        // French: every accent its readers drop, the ligatures as two letters, capitals too.
        FoldCase{u"fr", u"en",
                 u"\u00E9l\u00E8ve for\u00EAt No\u00EBl \u00E0 \u00E2me \u00EEle na\u00EFf",
                 u"eleve foret Noel a ame ile naif"},
        FoldCase{
            u"fr", u"en",
            u"h\u00F4tel d\u00FBt o\u00F9 a\u00EFeul L\u00FFs \u00E7a \u0153uvre \u00E6sthetique",
            u"hotel dut ou aieul Lys ca oeuvre aesthetique"},
        FoldCase{u"fr", u"en",
                 u"\u00C9T\u00C9 \u00C8RE \u00CATRE \u00CBL \u00C0 \u00C2GE \u00CELE \u00CFLE "
                 u"\u00D4 \u00DB \u00D9 \u00DC \u0178 \u00C7A \u0152IL \u00C6",
                 u"ETE ERE ETRE EL A AGE ILE ILE O U U U Y CA OEIL AE"},
        // Spanish: the acute accents, the diaeresis and the eñe, capitals too.
        FoldCase{u"es", u"en",
                 u"canci\u00F3n ping\u00FCino a\u00F1o \u00FAtil m\u00E1s s\u00ED beb\u00E9",
                 u"cancion pinguino ano util mas si bebe"},
        FoldCase{u"es-MX", u"en",
                 u"\u00D1AND\u00DA \u00C1REA \u00C9L \u00CDNDICE \u00D3XIDO \u00DASAR G\u00DCE",
                 u"NANDU AREA EL INDICE OXIDO USAR GUE"},
        // Italian and English keep the basic table: ü, ß, ä and the capitals it lacks stay.
        FoldCase{u"it", u"en", u"perch\u00E8 \u00C9 \u00C0 c\u0153ur", u"perche E A coeur"},
        FoldCase{u"it", u"en",
                 u"M\u00FCnze Stra\u00DFe L\u00E4ufer \u00C1 \u00C7 \u00D1 \u00F2 \u00FA",
                 u"M\u00FCnze Stra\u00DFe L\u00E4ufer \u00C1 \u00C7 \u00D1 \u00F2 \u00FA"}));

TEST(LetterRules, ItalianAndEnglishFoldExactlyTheBasicTable) {
    for (const auto& [lang1, lang2] :
         {std::pair{u"it", u"en"}, std::pair{u"en", u"it"}, std::pair{u"it-IT", u"en-GB"},
          std::pair{u"it", u"it"}, std::pair{u"EN", u"en"}}) {
        const LetterRules& letters = LetterRules::forLanguages(lang1, lang2);
        for (unsigned code = 0; code <= 0xFFFF; ++code) {
            const auto c = static_cast<char16_t>(code);
            std::optional<std::u16string_view> expected;
            for (const AccentFolding& row : AccentFoldingTable) {
                if (row.character == c) {
                    expected = row.replacement;
                }
            }
            ASSERT_EQ(letters.foldingOf(c), expected) << "U+" << std::hex << code;
            ASSERT_EQ(LetterRules::basic().foldingOf(c), expected) << "U+" << std::hex << code;
        }
    }
}

TEST(LetterRules, KnowsItsLanguagesByThePrimaryTag) {
    for (const char16_t* tag : {u"it", u"en", u"de", u"fr", u"es", u"de-AT", u"en-GB", u"FR-ca"}) {
        EXPECT_TRUE(LetterRules::knowsLanguage(tag)) << QString::fromUtf16(tag).toStdString();
    }
    for (const char16_t* tag : {u"nl", u"pt-BR", u"", u"d", u"deu", u"-de"}) {
        EXPECT_FALSE(LetterRules::knowsLanguage(tag)) << QString::fromUtf16(tag).toStdString();
    }
    EXPECT_EQ(LetterRules::knownLanguages(),
              QStringList({QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("de"),
                           QStringLiteral("fr"), QStringLiteral("es")}));
}

// A letter that folds to two ("ß" to "ss") moves every later position; a mark found in the
// folded text must still cover the original characters it was found in, and a mark that ends
// inside the two letters covers the whole of the one they came from.
TEST(LetterRules, GermanFoldedPositionsLeadBackToTheOriginal) {
    using Span = std::pair<qsizetype, qsizetype>;
    const FoldedText folded(QString::fromUtf16(u"Ma\u00DFstab Fu\u00DFball"),
                            LetterRules::forLanguages(u"de", u"en"));
    ASSERT_EQ(folded.text(), QStringLiteral("Massstab Fussball"));
    const auto span = [&](const char* word) {
        const qsizetype at = folded.text().indexOf(QLatin1String(word));
        const FoldedText::Span original = folded.originalSpan(at, qsizetype(std::strlen(word)));
        return Span(original.first, original.end);
    };
    EXPECT_EQ(span("Massstab"), Span(0, 7));
    EXPECT_EQ(span("stab"), Span(3, 7));
    EXPECT_EQ(span("Mas"), Span(0, 3));
    EXPECT_EQ(span("ssb"), Span(10, 12));
    EXPECT_EQ(span("Fussball"), Span(8, 15));
    EXPECT_EQ(folded.foldedPosition(8), 9);
}

} // namespace
} // namespace glossary
