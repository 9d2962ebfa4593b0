/*
 * Tests the functions that browse the glossary without a full search: listing all entries, listing
 * the group of one letter, finding where a group starts, and finding the first row that begins
 * with typed text. The stores are built from the same small set of pairs, so the row numbers
 * expected in one test agree with the lists in another. A store, an edition's constants and a fake
 * decipherer together form the GlossarySource that the listing functions read. The constants
 * decide between whole-list and letter-by-letter behaviour, and parameterised suites hold the
 * cases that differ only in input and result.
 */
#include "search/Browsing.h"

#include "SmallGlossary.h"

#include <gtest/gtest.h>
#include <ostream>

namespace glossary {
namespace {

using namespace testing_support;

// Turns the captions into standard strings, in row order, so that the expected lists can be
// written as u"" literals.
std::vector<std::u16string> captionsOf(const std::vector<ResultRow>& rows) {
    std::vector<std::u16string> captions;
    for (const ResultRow& row : rows) {
        captions.push_back(row.caption.toStdU16String());
    }
    return captions;
}

class BrowsingTest : public testing::Test {
protected:
    GlossarySource source() const { return {m_store, m_constants, fakeDecipherer()}; }

    DictionaryStore m_store = makeStore(smallPairs());
    EditionConstants m_constants = wholeListConstants();
    // Has to stay below m_constants: members are initialised in the order of their declaration,
    // and this one reads the constants.
    SearchOptions m_options = startUpSearchOptions(m_constants);
};

TEST_F(BrowsingTest, AllDataListsEveryEntryInStoredOrderWithItsPartner) {
    const std::vector<ResultRow> rows = allDataRows(source(), DisplayOrder::Lang2First);
    EXPECT_EQ(captionsOf(rows),
              (std::vector<std::u16string>{u"anchor", u"ball valve", u"boiling", u"check-valve",
                                           u"entasis", u"plunger", u"speed", u"value", u"water"}));
    EXPECT_EQ(rows[1].subItem, QStringLiteral("valvola a sfera"));
    // The pair's id is not its place in the list: row 1 happens to hold pair 1, but row 8 holds
    // pair 7.
    EXPECT_EQ(rows[1].pairId, 1);
    EXPECT_EQ(rows[8].subItem, QStringLiteral("acqua"));
    EXPECT_EQ(rows[8].pairId, 7);
}

// The last argument tells whether the whole list is already on show. If not, it is asked for; if
// so, it is kept, and the typed "v" does not cut it down to a letter group.
TEST_F(BrowsingTest, WholeListEditionsListTheGlossaryOnlyWhenNotShown) {
    using Step = FirstLetterSearchOutcome::Step;
    EXPECT_EQ(runFirstLetterSearch(source(), m_options, true, {}, false).action, Step::ShowAllData);
    EXPECT_EQ(runFirstLetterSearch(source(), m_options, false, QStringLiteral("v"), true).action,
              Step::KeepList);
}

struct LetterCase {
    const char* what;
    bool appStart;
    const char16_t* searchBox;
    bool ignoreAccents;
    DisplayOrder order;
    bool found;
    std::vector<std::u16string> captions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LetterCase. Failure messages then show the label in place of the raw bytes.
void PrintTo(const LetterCase& c, std::ostream* os) {
    *os << c.what;
}

class LetterEditionTest : public testing::TestWithParam<LetterCase> {};

TEST_P(LetterEditionTest, ListsOneLetterGroup) {
    const LetterCase& c = GetParam();
    const DictionaryStore store = makeStore(smallPairs());
    // The edition starts on "v". The first case has "a" in its search box and still expects the
    // "v" group, so at start-up the box is not consulted.
    const EditionConstants constants = letterEditionConstants(QStringLiteral("v"));
    SearchOptions options;
    options.ignoreAccents = c.ignoreAccents;
    options.order = c.order;
    const FirstLetterSearchOutcome outcome =
        runFirstLetterSearch(GlossarySource{store, constants, fakeDecipherer()}, options,
                             c.appStart, QString::fromUtf16(c.searchBox), false);
    // The action is the same whether or not the letter has a group; only groupFound and the empty
    // rows tell the two apart.
    EXPECT_EQ(outcome.action, FirstLetterSearchOutcome::Step::ShowLetterGroup);
    EXPECT_EQ(outcome.groupFound, c.found);
    EXPECT_EQ(captionsOf(outcome.rows), c.captions);
}

const DisplayOrder Order1 = DisplayOrder::Lang1First;
const DisplayOrder Order2 = DisplayOrder::Lang2First;

// A typed " Ebx" comes down to "e": blanks are trimmed, the first letter is taken and its case
// dropped. Groups go by the plain letter, so "e" also lists words that begin with an accented e.
// Typing an accented letter therefore reaches a group only when accents are ignored: À then finds
// the "a" group, while à with accents kept finds none.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetterEditionTest,
    testing::Values(
        LetterCase{"start letter",
                   true,
                   u"a",
                   false,
                   Order1,
                   true,
                   {u"valore", u"valvola a sfera", u"valvola di ritegno", u"velocit\u00E0"}},
        LetterCase{"typed letter in upper case",
                   false,
                   u" Ebx",
                   false,
                   Order1,
                   true,
                   {u"Ebollizione", u"\u00C9mbolo", u"\u00E9ntasi"}},
        LetterCase{"accented letter folded",
                   false,
                   u"\u00C0",
                   true,
                   Order1,
                   true,
                   {u"acqua", u"\u00E0ncora"}},
        LetterCase{"accented letter kept", false, u"\u00E0", false, Order1, false, {}},
        LetterCase{"letter without a group", false, u"x", false, Order1, false, {}},
        LetterCase{"blank box", false, u"   ", false, Order1, false, {}},
        LetterCase{"second order", false, u"b", false, Order2, true, {u"ball valve", u"boiling"}}));

TEST(LetterEdition, EmptyStartLetterLeavesTheListEmpty) {
    const DictionaryStore store = makeStore(smallPairs());
    // An empty start letter is no error: the step is still to show a letter group, just one that
    // was not found.
    const EditionConstants constants = letterEditionConstants(QString());
    const FirstLetterSearchOutcome outcome = runFirstLetterSearch(
        GlossarySource{store, constants, fakeDecipherer()}, SearchOptions{}, true, {}, false);
    EXPECT_EQ(outcome.action, FirstLetterSearchOutcome::Step::ShowLetterGroup);
    EXPECT_FALSE(outcome.groupFound);
}

TEST(GetFirstLetterIndexPos, FindsTheGroupOrMinusOne) {
    const DictionaryStore store = makeStore(smallPairs());
    const auto& table = store.arrLang1FirstLetters;
    const int count = store.iLang1FLCount;
    // The result is the row at which the group begins in first-language order: two words under "a"
    // put "e" at 2, and three more put "v" at 5.
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("a"), count), 0);
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("e"), count), 2);
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("v"), count), 5);
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("h"), count), -1);
    // The lookup is exact, so callers have to pass a single lower-case letter: neither "V" nor
    // "va" matches.
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("V"), count), -1);
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("va"), count), -1);
    // The count limits how many table entries are looked at. With 1 the entry for "e" is out of
    // reach, and with 0 even "a" is not found.
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("e"), 1), -1);
    EXPECT_EQ(GetFirstLetterIndexPos(table, QStringLiteral("a"), 0), -1);
}

struct PrefixCase {
    const char16_t* typed;
    bool ignoreAccents;
    // Without a value, no row begins with the text.
    std::optional<int> row;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.typed).toStdString() << (c.ignoreAccents ? " folded" : "");
}

class SearchListViewTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(SearchListViewTest, SelectsTheFirstRowBeginningWithTheTypedText) {
    const DictionaryStore store = makeStore(smallPairs());
    const EditionConstants constants = wholeListConstants();
    const std::vector<ResultRow> rows =
        allDataRows(GlossarySource{store, constants, fakeDecipherer()}, DisplayOrder::Lang1First);
    // The typed text is prepared first and then compared: "  VALV " loses its blanks and capitals
    // and selects row 6, the first of two matches. With accents ignored, a single é finds row 2,
    // the first word in e, but "Ém" finds nothing where "em" finds row 3. With accents kept, É and
    // é are different letters and lead to rows 3 and 4.
    const QString findText = navigationText(QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(SearchListView(rows, findText, GetParam().ignoreAccents), GetParam().row);
}

// Rows: 0 acqua, 1 àncora, 2 Ebollizione, 3 Émbolo, 4 éntasi, 5 valore, 6 valvola a sfera,
// 7 valvola di ritegno, 8 velocità.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchListViewTest,
    testing::Values(PrefixCase{u"\u00E9", true, 2}, PrefixCase{u"\u00E8", true, 2},
                    PrefixCase{u"\u00E9", false, 4}, PrefixCase{u"\u00C9", false, 3},
                    PrefixCase{u"\u00C9m", true, std::nullopt}, PrefixCase{u"em", true, 3},
                    PrefixCase{u"em", false, std::nullopt}, PrefixCase{u"an", true, 1},
                    PrefixCase{u"an", false, std::nullopt}, PrefixCase{u"V", false, 5},
                    PrefixCase{u"  VALV ", false, 6}, PrefixCase{u"valvola d", false, 7},
                    PrefixCase{u"velocita", true, 8}, PrefixCase{u"velocita", false, std::nullopt},
                    PrefixCase{u"x", true, std::nullopt},
                    PrefixCase{u"valvola di ritegno e altro", false, std::nullopt}));

struct CaptionCase {
    const char16_t* caption;
    const char16_t* prefix;
    bool ignoreAccents;
    bool begins;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << QString::fromUtf16(c.caption).toStdString() << " / "
        << QString::fromUtf16(c.prefix).toStdString();
}

class CaptionBeginsWithTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionBeginsWithTest, ComparesTheNormalisedCaption) {
    const CaptionCase& c = GetParam();
    // The prefix is handed over as it stands, without navigationText, so these cases show what is
    // done to the caption alone.
    EXPECT_EQ(captionBeginsWith(QString::fromUtf16(c.caption), QString::fromUtf16(c.prefix),
                                c.ignoreAccents),
              c.begins);
}

// With accents ignored, æ counts as the two letters "ae", so "a", "ae" and "aeth" all begin
// "æther". The capital Æ and the letter ò are expected to stay as they are, while È becomes "e".
// Plain capitals match small letters even with accents kept. An empty prefix begins any caption,
// the empty one included, and a prefix longer than the caption never matches.
INSTANTIATE_TEST_SUITE_P(Cases, CaptionBeginsWithTest,
                         testing::Values(CaptionCase{u"\u00E6ther", u"ae", true, true},
                                         CaptionCase{u"\u00E6ther", u"a", true, true},
                                         CaptionCase{u"\u00E6ther", u"aeth", true, true},
                                         CaptionCase{u"\u00E6ther", u"ae", false, false},
                                         CaptionCase{u"\u00C6ther", u"ae", true, false},
                                         CaptionCase{u"\u00C8lica", u"el", true, true},
                                         CaptionCase{u"\u00C8lica", u"el", false, false},
                                         CaptionCase{u"\u00F2pera", u"op", true, false},
                                         CaptionCase{u"ab", u"abc", false, false},
                                         CaptionCase{u"ABC", u"abc", false, true},
                                         CaptionCase{u"abc", u"", false, true},
                                         CaptionCase{u"", u"", false, true}));

} // namespace
} // namespace glossary
