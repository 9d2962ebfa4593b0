/*
 * Runs full searches over a small glossary whose terms, pair ids and notes are known in advance.
 * The fixture holds a store, edition constants and search options; a test adjusts these, calls
 * search(), then compares the outcome as plain rows, flags and count label. The two progress tests
 * do without the fixture: one checks the rounding of the progress step, the other counts how often
 * a search over 300 pairs reports progress.
 */
#include "search/FullSearch.h"

#include "SmallGlossary.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

using namespace testing_support;

// Holds standard strings and a defaulted ==, so one EXPECT_EQ can compare a whole list, row order
// included.
struct Row {
    std::u16string caption;
    std::u16string subItem;
    int pairId;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const std::vector<ResultRow>& rows) {
    std::vector<Row> plain;
    for (const ResultRow& row : rows) {
        plain.push_back({row.caption.toStdU16String(), row.subItem.toStdU16String(), row.pairId});
    }
    return plain;
}

class FullSearchTest : public testing::Test {
protected:
    static QString labelOf(const FullSearchOutcome& outcome) {
        return countLabelOf(outcome.count, englishMessages());
    }

    // The source is built afresh on each call, so a change to m_store, m_constants or m_options
    // takes effect at the next search within the same test.
    FullSearchOutcome search(const QString& text) {
        const GlossarySource source{m_store, m_constants, fakeDecipherer()};
        return runFullSearch(source, m_options, text);
    }

    DictionaryStore m_store = makeStore(smallPairs());
    EditionConstants m_constants = wholeListConstants();
    // Must stay declared after m_constants, because members are initialised in declaration order
    // and this one reads it. A test that replaces m_constants later still keeps the options made
    // from the first ones.
    SearchOptions m_options = startUpSearchOptions(m_constants);
};

TEST_F(FullSearchTest, ListsMatchingPairsInDisplayOrderWithTranslations) {
    // The outer blanks are trimmed and case is ignored, so this finds the same pairs as "valv".
    const FullSearchOutcome outcome = search(QStringLiteral(" VALV "));
    EXPECT_EQ(rowsOf(outcome.rows), (std::vector<Row>{{u"valvola a sfera", u"ball valve", 1},
                                                      {u"valvola di ritegno", u"check-valve", 3}}));
    EXPECT_EQ(labelOf(outcome), QStringLiteral("2 matches"));
    EXPECT_FALSE(outcome.capReached);
    EXPECT_FALSE(outcome.showAllDataInstead);
}

TEST_F(FullSearchTest, SecondDisplayOrderListsTheSamePairsByLanguage2) {
    m_options.order = DisplayOrder::Lang2First;
    const FullSearchOutcome outcome = search(QStringLiteral("valv"));
    // Caption and subItem change places while the pair ids stay the same: the id identifies a pair
    // whichever language leads.
    EXPECT_EQ(rowsOf(outcome.rows), (std::vector<Row>{{u"ball valve", u"valvola a sfera", 1},
                                                      {u"check-valve", u"valvola di ritegno", 3}}));
}

TEST_F(FullSearchTest, OneMatchUsesTheSingularWord) {
    // Typed without its accent, the word still finds "velocità" because the start-up options
    // ignore accents. The next test turns that off and the same word finds nothing.
    const FullSearchOutcome outcome = search(QStringLiteral("velocita"));
    EXPECT_EQ(rowsOf(outcome.rows), (std::vector<Row>{{u"velocit\u00E0", u"speed", 6}}));
    EXPECT_EQ(labelOf(outcome), QStringLiteral("1 match"));
}

TEST_F(FullSearchTest, NoMatchFallsBackToTheWholeGlossaryWithTheTextQuoted) {
    m_options.ignoreAccents = false;
    const FullSearchOutcome outcome = search(QStringLiteral("  velocita  "));
    EXPECT_TRUE(outcome.rows.empty());
    EXPECT_TRUE(outcome.showAllDataInstead);
    EXPECT_EQ(labelOf(outcome), QStringLiteral("No matches for \"velocita\""));
}

TEST_F(FullSearchTest, NoMatchInALetterEditionCountsZero) {
    // With letter constants a failed search does not ask for the whole glossary, so the label is a
    // plain count, and zero takes the plural word.
    m_constants = letterEditionConstants(QStringLiteral("v"));
    const FullSearchOutcome outcome = search(QStringLiteral("zzz"));
    EXPECT_FALSE(outcome.showAllDataInstead);
    EXPECT_EQ(labelOf(outcome), QStringLiteral("0 matches"));
}

TEST_F(FullSearchTest, TextShorterThanTheMinimumIsNotSearched) {
    // Trimming leaves two characters, one below the minimum of three that "sfe" just meets. The
    // empty label tells a text that was not searched from one that found nothing.
    const FullSearchOutcome tooShort = search(QStringLiteral("  ab \t"));
    EXPECT_TRUE(tooShort.tooShort);
    EXPECT_TRUE(tooShort.rows.empty());
    EXPECT_TRUE(labelOf(tooShort).isEmpty());

    const FullSearchOutcome longEnough = search(QStringLiteral("sfe"));
    EXPECT_FALSE(longEnough.tooShort);
    EXPECT_EQ(longEnough.rows.size(), 1U);
}

TEST_F(FullSearchTest, CapListsExactlyMaxResultsRowsAndStops) {
    // Three pairs contain "val": 8, 1 and 3 in display order. A cap of 2 keeps the first two, and
    // the label counts the rows listed, not the three that match.
    m_constants.MaxResults = 2;
    const FullSearchOutcome capped = search(QStringLiteral("val"));
    EXPECT_TRUE(capped.capReached);
    EXPECT_EQ(rowsOf(capped.rows),
              (std::vector<Row>{{u"valore", u"value", 8}, {u"valvola a sfera", u"ball valve", 1}}));
    EXPECT_EQ(labelOf(capped), QStringLiteral("2 matches"));

    m_constants.MaxResults = 3; // reached by the last match: still reported
    EXPECT_TRUE(search(QStringLiteral("val")).capReached);
    // Three matches stay below a cap of 4, so the search ends without reaching it.
    m_constants.MaxResults = 4;
    EXPECT_FALSE(search(QStringLiteral("val")).capReached);
}

TEST_F(FullSearchTest, SearchesOnlyTheCheckedLanguages) {
    // "valvola" occurs in the Italian terms alone and "valve" in the English alone, so an empty or
    // filled result shows which language was examined.
    m_options.searchInLang1 = false;
    EXPECT_TRUE(search(QStringLiteral("valvola")).rows.empty());
    EXPECT_EQ(search(QStringLiteral("valve")).rows.size(), 2U);

    m_options.searchInLang1 = true;
    m_options.searchInLang2 = false;
    EXPECT_TRUE(search(QStringLiteral("valve")).rows.empty());
    m_options.order = DisplayOrder::Lang2First; // language 1 is now the partner's term
    EXPECT_EQ(rowsOf(search(QStringLiteral("valvola")).rows),
              (std::vector<Row>{{u"ball valve", u"valvola a sfera", 1},
                                {u"check-valve", u"valvola di ritegno", 3}}));
}

TEST_F(FullSearchTest, WholeWordsMatchBetweenBoundariesOnly) {
    m_options.wholeWordsOnly = true;
    // The hyphen in "check-valve" counts as a word boundary, which is why two pairs match and not
    // just "ball valve".
    EXPECT_EQ(search(QStringLiteral("valve")).rows.size(), 2U);
    EXPECT_TRUE(search(QStringLiteral("valv")).rows.empty());
    EXPECT_EQ(search(QStringLiteral("sfera")).rows.size(), 1U);
}

TEST_F(FullSearchTest, SearchesNotesOnlyWhereTheEditionOffersIt) {
    std::vector<TestPair> pairs = smallPairs();
    pairs[0].notes = QStringLiteral("potable or industrial");
    m_store = makeStore(pairs);
    m_options.searchInNotes = true;
    // Checking the option is not enough: the edition's constant must allow it as well. The last
    // search below shows the reverse, where the constant is set but the option is off.
    EXPECT_TRUE(search(QStringLiteral("potable")).rows.empty());

    m_constants.NotesSearchable = 1;
    EXPECT_EQ(rowsOf(search(QStringLiteral("potable")).rows),
              (std::vector<Row>{{u"acqua", u"water", 7}}));
    m_options.searchInNotes = false;
    EXPECT_TRUE(search(QStringLiteral("potable")).rows.empty());
}

TEST_F(FullSearchTest, OneLanguageEditionsHaveNoTranslationColumn) {
    m_constants.LanguageCount = 1;
    const FullSearchOutcome outcome = search(QStringLiteral("sfera"));
    EXPECT_EQ(rowsOf(outcome.rows), (std::vector<Row>{{u"valvola a sfera", u"", 1}}));
    // The English term is still in the store, but with one language it is neither shown nor
    // searched.
    EXPECT_TRUE(search(QStringLiteral("ball valve")).rows.empty());
}

TEST(SearchProgress, StepIsOnePercentRoundedHalfToEven) {
    // Exact halves go to the even neighbour: 250 entries give 2.5 and so 2, while 350 give 3.5 and
    // so 4. At 50 entries the step is already 0, so code that divides by it must handle that case.
    const std::vector<std::pair<int, int>> cases{{319, 3}, {300, 3}, {250, 2}, {350, 4}, {349, 3},
                                                 {351, 4}, {49, 0},  {50, 0},  {150, 2}, {0, 0}};
    for (const auto& [entries, step] : cases) {
        EXPECT_EQ(searchProgressStep(entries), step) << entries;
    }
}

TEST(SearchProgress, AdvancesOncePerStepOnlyWhenShown) {
    std::vector<TestPair> pairs;
    for (int id = 0; id < 300; ++id) {
        pairs.push_back(
            {QStringLiteral("termine %1").arg(id), QStringLiteral("term %1").arg(id), id, {}});
    }
    const DictionaryStore store = makeStore(pairs);
    EditionConstants constants = wholeListConstants();
    constants.ShowSearchProgress = 1;
    SearchOptions options;
    int advances = 0;
    // The counter is reset on each run, and options is captured by reference, so the change made
    // between the two calls below reaches the second search.
    const auto search = [&] {
        advances = 0;
        runFullSearch(GlossarySource{store, constants, fakeDecipherer()}, options,
                      QStringLiteral("term"), SearchSteps{{}, [&advances] {
                                                              ++advances;
                                                          }});
        return advances;
    };
    EXPECT_EQ(search(), 0);
    options.searchInNotes = true;
    // 300 entries make a step of 3, and 300 / 3 gives 100 advances. The first run reported none,
    // although the constants already allowed progress, because notes were not being searched.
    EXPECT_EQ(search(), 100);
}

} // namespace
} // namespace glossary
