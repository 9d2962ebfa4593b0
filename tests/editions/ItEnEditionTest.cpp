// The texts and fixed values of this program's own edition, checked once against the window's
// design, so that a slip in editions/it-en/edition.json is caught before it ships.
#include "TestEditions.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

// One row checks the same field in both interfaces. The member text is a pointer to a QString
// member of InterfaceStrings, so a single test body can pick the field out of interfaceA and
// interfaceB.
struct InterfaceText {
    const char* name;
    QString InterfaceStrings::*text;
    const char16_t* interfaceA;
    const char16_t* interfaceB;
};

// Prints the field name on failure; without it GoogleTest would show the bytes of the struct.
void PrintTo(const InterfaceText& entry, std::ostream* out) {
    *out << entry.name;
}

class ItEnInterfaceText : public ::testing::TestWithParam<InterfaceText> {};

TEST_P(ItEnInterfaceText, IsTheDesignedText) {
    const Edition& edition = editions::itEnEdition();
    const InterfaceText& entry = GetParam();
    // The plain dot binds tighter than .*, so entry.text is read first and then applied to the
    // interface.
    EXPECT_EQ(edition.interfaceA.*entry.text, QString::fromUtf16(entry.interfaceA));
    EXPECT_EQ(edition.interfaceB.*entry.text, QString::fromUtf16(entry.interfaceB));
}

using S = InterfaceStrings;

// The rows are listed by hand, so a field added to InterfaceStrings goes unchecked here until it
// gets a row. The comparison is exact and spaces at the ends count: the Italian
// MinLengthPrefixText ends in one and MinLengthSuffixText begins with one. The name doubles as the
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ItEnInterfaceText,
    ::testing::Values(
        InterfaceText{"OwnLanguageName", &S::OwnLanguageName, u"Italiano", u"English"},
        InterfaceText{"SearchButtonText", &S::SearchButtonText, u"Cercare", u"Search"},
        InterfaceText{"SearchInText", &S::SearchInText, u"Cercare in", u"Search in"},
        InterfaceText{"SearchOptionsText", &S::SearchOptionsText, u"Opzioni di ricerca",
                      u"Search options"},
        InterfaceText{"NotesInfoText", &S::NotesInfoText, u"Informazioni supplementari",
                      u"Additional information"},
        InterfaceText{"NotesDefsText", &S::NotesDefsText, u"Definizioni e esempi",
                      u"Definition and examples"},
        InterfaceText{"WholeWordsText", &S::WholeWordsText, u"Solo parole intere",
                      u"Whole words only"},
        InterfaceText{"CaseSensitiveText", &S::CaseSensitiveText, u"Rispettare le mai./min.",
                      u"Case sensitive"},
        InterfaceText{"IgnoreAccentsText", &S::IgnoreAccentsText, u"Ignorare gli accenti",
                      u"Ignore accents"},
        InterfaceText{"CopyText", &S::CopyText, u"Copiare", u"Copy"},
        InterfaceText{"MinLengthPrefixText", &S::MinLengthPrefixText,
                      u"Il testo di ricerca minimo è ", u"Search text must be at least "},
        InterfaceText{"MinLengthSuffixText", &S::MinLengthSuffixText, u" caratteri.",
                      u" characters."},
        InterfaceText{"MatchesText", &S::MatchesText, u"concordanze", u"matches"},
        InterfaceText{"MatchText", &S::MatchText, u"concordanza", u"match"},
        InterfaceText{"InterfaceText", &S::InterfaceText, u"Interfaccia", u"Interface"},
        InterfaceText{"TooManyPrefixText", &S::TooManyPrefixText,
                      u"Troppe concordanze. Solo le prime ",
                      u"Too many matches. Only displaying the first "},
        InterfaceText{"TooManySuffixText", &S::TooManySuffixText, u"saranno mostrate.", u". "},
        InterfaceText{"NoMatchesText", &S::NoMatchesText, u"Nessuna concordanza per",
                      u"No matches for"},
        InterfaceText{"OnTopText", &S::OnTopText, u"Sempre visibile", u"Always on top"},
        InterfaceText{"SelectAllText", &S::SelectAllText, u"Selezionare tutto", u"Select All"},
        InterfaceText{"AboutText", &S::AboutText, u"A proposito di...", u"About..."},
        InterfaceText{"CloseText", &S::CloseText, u"Chiudere", u"Close"},
        InterfaceText{"AboutDevByText", &S::AboutDevByText, u"Software gratuito da:",
                      u"Free software by:"},
        InterfaceText{"VersionPrefixText", &S::VersionPrefixText, u"Ver ", u"Ver "},
        InterfaceText{"DisplayOrderSeparator", &S::DisplayOrderSeparator, u"-", u"-"}),
    [](const ::testing::TestParamInfo<InterfaceText>& entry) { return entry.param.name; });

TEST(ItEnEdition, SizesTheSearchRowAsDesigned) {
    const Edition& edition = editions::itEnEdition();
    // Widths are stored beside the texts, not worked out from them here, so a new wording needs
    // its width looked at as well: "Cercare" goes with 73 and "Search" with 57.
    EXPECT_EQ(edition.interfaceA.OwnLanguageNameWidth, 47);
    EXPECT_EQ(edition.interfaceB.OwnLanguageNameWidth, 44);
    EXPECT_EQ(edition.interfaceA.SearchButtonWidth, 73);
    EXPECT_EQ(edition.interfaceB.SearchButtonWidth, 57);
    // Each interface has its own language's name in OwnLanguageName, so these constants name the
    // other one: Inglese for interface A, Italian for interface B.
    EXPECT_EQ(edition.constants.Lang2NameIntA, QStringLiteral("Inglese"));
    EXPECT_EQ(edition.constants.Lang2NameWidthIntA, 46);
    EXPECT_EQ(edition.constants.Lang1NameIntB, QStringLiteral("Italian"));
    EXPECT_EQ(edition.constants.Lang1NameWidthIntB, 41);
}

TEST(ItEnEdition, HasTheDesignedConstants) {
    const EditionConstants& c = editions::itEnEdition().constants;
    EXPECT_EQ(c.ProductCode, QStringLiteral("Verbo008"));
    EXPECT_EQ(c.VersionLetter, QStringLiteral("a"));
    EXPECT_EQ(c.EditionKindIntA, QStringLiteral("Glossario Bilingue"));
    EXPECT_EQ(c.EditionKindIntB, QStringLiteral("Bilingual Glossary"));
    EXPECT_EQ(c.LanguageCount, 2);
    // HasNotes 0 goes together with the store test that expects the notes to be empty, so both
    // change if notes are added.
    EXPECT_EQ(c.HasNotes, 0);
    // EmptySearchMode and ListAllMarker are separate fields that hold the same "*" in this
    // edition; the plain test edition has "b" in the first.
    EXPECT_EQ(c.EmptySearchMode, QStringLiteral("*"));
    EXPECT_EQ(c.OfferIgnoreAccents, 1);
    EXPECT_EQ(c.NotesCaptionVariant, 1);
    EXPECT_EQ(c.NotesSearchable, 0);
    EXPECT_EQ(c.ShowSearchInGroup, 1);
    EXPECT_EQ(c.CompactLayout, 0);
    // Well above the 638 entries of both lists together, at 319 each.
    EXPECT_EQ(c.MaxResults, 2000);
    EXPECT_EQ(c.ShowSearchProgress, 0);
    EXPECT_EQ(c.SearchTextMaxLength, 40);
    EXPECT_EQ(c.NotesEditWidth, 281);
    EXPECT_EQ(c.NotesPaneWidth, 298);
    // Kept as text, so the zero in "07" survives; a new version number has to be entered here too.
    EXPECT_EQ(c.VersionNumber, QStringLiteral("2.0.07"));
    EXPECT_EQ(c.AppIDSeparator, QStringLiteral(", "));
    // Built from a count, since 61 typed spaces could not be told from 60 by eye.
    EXPECT_EQ(c.GroupCaptionPadding, QString(61, u' '));
    EXPECT_EQ(c.MinSearchLength, 3);
    EXPECT_EQ(c.ListAllMarker, QStringLiteral("*"));
}

// The wording of titles, descriptions and the copyright line is the edition's own; their
// lengths are laid out for.
TEST(ItEnEdition, TitlesAndDescriptionsHaveTheirDesignedLengths) {
    // Lengths are in UTF-16 units, so an accented letter in composed form counts once. A new
    // wording of the same length passes.
    const EditionConstants& c = editions::itEnEdition().constants;
    EXPECT_EQ(c.AppTitleIntA.size(), 43);
    EXPECT_EQ(c.AppTitleIntB.size(), 43);
    EXPECT_EQ(c.AboutDescIntA.size(), 100);
    EXPECT_EQ(c.AboutDescIntB.size(), 104);
    EXPECT_EQ(c.CopyrightLine.size(), 43);
    EXPECT_EQ(c.AppStartTitle.size(), 33);
    // The start title has to be the first 33 units of the 43-unit title of interface A, so
    // changing the beginning of one means changing the other.
    EXPECT_TRUE(c.AppTitleIntA.startsWith(c.AppStartTitle));
}

} // namespace
} // namespace glossary
