#include "search/FullSearch.h"

#include "SmallGlossary.h"

#include <gtest/gtest.h>

namespace glossary {
namespace {

using namespace testing_support;

struct Row {
    std::u16string caption;
    std::u16string subItem;
    int pairId;
    bool operator==(const Row&) const = default;
};

std::vector<Row> RowsOf(const std::vector<ResultRow>& rows) {
    std::vector<Row> plain;
    for (const ResultRow& row : rows) {
        plain.push_back({row.Caption.toStdU16String(), row.SubItem.toStdU16String(), row.PairID});
    }
    return plain;
}

class FullSearchTest : public testing::Test {
protected:
    static QString LabelOf(const FullSearchOutcome& outcome) {
        return CountLabelOf(outcome.Count, EnglishMessages());
    }

    FullSearchOutcome Search(const QString& text) {
        const GlossarySource source{store, constants, FakeDecipherer()};
        return RunFullSearch(source, options, text);
    }

    DictionaryStore store = MakeStore(SmallPairs());
    EditionConstants constants = WholeListConstants();
    SearchOptions options = StartUpSearchOptions(constants);
};

TEST_F(FullSearchTest, ListsMatchingPairsInDisplayOrderWithTranslations) {
    const FullSearchOutcome outcome = Search(QStringLiteral(" VALV "));
    EXPECT_EQ(RowsOf(outcome.Rows), (std::vector<Row>{{u"valvola a sfera", u"ball valve", 1},
                                                      {u"valvola di ritegno", u"check-valve", 3}}));
    EXPECT_EQ(LabelOf(outcome), QStringLiteral("2 matches"));
    EXPECT_FALSE(outcome.CapReached);
    EXPECT_FALSE(outcome.ShowAllDataInstead);
}

TEST_F(FullSearchTest, SecondDisplayOrderListsTheSamePairsByLanguage2) {
    options.Order = DisplayOrder::Lang2First;
    const FullSearchOutcome outcome = Search(QStringLiteral("valv"));
    EXPECT_EQ(RowsOf(outcome.Rows), (std::vector<Row>{{u"ball valve", u"valvola a sfera", 1},
                                                      {u"check-valve", u"valvola di ritegno", 3}}));
}

TEST_F(FullSearchTest, OneMatchUsesTheSingularWord) {
    const FullSearchOutcome outcome = Search(QStringLiteral("velocita"));
    EXPECT_EQ(RowsOf(outcome.Rows), (std::vector<Row>{{u"velocit\u00E0", u"speed", 6}}));
    EXPECT_EQ(LabelOf(outcome), QStringLiteral("1 match"));
}

TEST_F(FullSearchTest, NoMatchFallsBackToTheWholeGlossaryWithTheTextQuoted) {
    options.IgnoreAccents = false;
    const FullSearchOutcome outcome = Search(QStringLiteral("  velocita  "));
    EXPECT_TRUE(outcome.Rows.empty());
    EXPECT_TRUE(outcome.ShowAllDataInstead);
    EXPECT_EQ(LabelOf(outcome), QStringLiteral("No matches for \"velocita\""));
}

TEST_F(FullSearchTest, NoMatchInALetterEditionCountsZero) {
    constants = LetterEditionConstants(QStringLiteral("v"));
    const FullSearchOutcome outcome = Search(QStringLiteral("zzz"));
    EXPECT_FALSE(outcome.ShowAllDataInstead);
    EXPECT_EQ(LabelOf(outcome), QStringLiteral("0 matches"));
}

TEST_F(FullSearchTest, TextShorterThanTheMinimumIsNotSearched) {
    const FullSearchOutcome tooShort = Search(QStringLiteral("  ab \t"));
    EXPECT_TRUE(tooShort.TooShort);
    EXPECT_TRUE(tooShort.Rows.empty());
    EXPECT_TRUE(LabelOf(tooShort).isEmpty());

    const FullSearchOutcome longEnough = Search(QStringLiteral("sfe"));
    EXPECT_FALSE(longEnough.TooShort);
    EXPECT_EQ(longEnough.Rows.size(), 1U);
}

TEST_F(FullSearchTest, CapListsExactlyMaxResultsRowsAndStops) {
    constants.MaxResults = 2;
    const FullSearchOutcome capped = Search(QStringLiteral("val"));
    EXPECT_TRUE(capped.CapReached);
    EXPECT_EQ(RowsOf(capped.Rows),
              (std::vector<Row>{{u"valore", u"value", 8}, {u"valvola a sfera", u"ball valve", 1}}));
    EXPECT_EQ(LabelOf(capped), QStringLiteral("2 matches"));

    constants.MaxResults = 3; // reached by the last match: still reported
    EXPECT_TRUE(Search(QStringLiteral("val")).CapReached);
    constants.MaxResults = 4;
    EXPECT_FALSE(Search(QStringLiteral("val")).CapReached);
}

TEST_F(FullSearchTest, SearchesOnlyTheCheckedLanguages) {
    options.SearchInLang1 = false;
    EXPECT_TRUE(Search(QStringLiteral("valvola")).Rows.empty());
    EXPECT_EQ(Search(QStringLiteral("valve")).Rows.size(), 2U);

    options.SearchInLang1 = true;
    options.SearchInLang2 = false;
    EXPECT_TRUE(Search(QStringLiteral("valve")).Rows.empty());
    options.Order = DisplayOrder::Lang2First; // language 1 is now the partner's term
    EXPECT_EQ(RowsOf(Search(QStringLiteral("valvola")).Rows),
              (std::vector<Row>{{u"ball valve", u"valvola a sfera", 1},
                                {u"check-valve", u"valvola di ritegno", 3}}));
}

TEST_F(FullSearchTest, WholeWordsMatchBetweenBoundariesOnly) {
    options.WholeWordsOnly = true;
    EXPECT_EQ(Search(QStringLiteral("valve")).Rows.size(), 2U);
    EXPECT_TRUE(Search(QStringLiteral("valv")).Rows.empty());
    EXPECT_EQ(Search(QStringLiteral("sfera")).Rows.size(), 1U);
}

TEST_F(FullSearchTest, SearchesNotesOnlyWhereTheEditionOffersIt) {
    std::vector<TestPair> pairs = SmallPairs();
    pairs[0].Notes = QStringLiteral("potable or industrial");
    store = MakeStore(pairs);
    options.SearchInNotes = true;
    EXPECT_TRUE(Search(QStringLiteral("potable")).Rows.empty());

    constants.NotesSearchable = 1;
    EXPECT_EQ(RowsOf(Search(QStringLiteral("potable")).Rows),
              (std::vector<Row>{{u"acqua", u"water", 7}}));
    options.SearchInNotes = false;
    EXPECT_TRUE(Search(QStringLiteral("potable")).Rows.empty());
}

TEST_F(FullSearchTest, OneLanguageEditionsHaveNoTranslationColumn) {
    constants.LanguageCount = 1;
    const FullSearchOutcome outcome = Search(QStringLiteral("sfera"));
    EXPECT_EQ(RowsOf(outcome.Rows), (std::vector<Row>{{u"valvola a sfera", u"", 1}}));
    EXPECT_TRUE(Search(QStringLiteral("ball valve")).Rows.empty());
}

TEST(SearchProgress, StepIsOnePercentRoundedHalfToEven) {
    const std::vector<std::pair<int, int>> cases{{319, 3}, {300, 3}, {250, 2}, {350, 4}, {349, 3},
                                                 {351, 4}, {49, 0},  {50, 0},  {150, 2}, {0, 0}};
    for (const auto& [entries, step] : cases) {
        EXPECT_EQ(SearchProgressStep(entries), step) << entries;
    }
}

TEST(SearchProgress, AdvancesOncePerStepOnlyWhenShown) {
    std::vector<TestPair> pairs;
    for (int id = 0; id < 300; ++id) {
        pairs.push_back(
            {QStringLiteral("termine %1").arg(id), QStringLiteral("term %1").arg(id), id, {}});
    }
    const DictionaryStore store = MakeStore(pairs);
    EditionConstants constants = WholeListConstants();
    constants.ShowSearchProgress = 1;
    SearchOptions options;
    int advances = 0;
    const auto search = [&] {
        advances = 0;
        RunFullSearch(GlossarySource{store, constants, FakeDecipherer()}, options,
                      QStringLiteral("term"), SearchSteps{{}, [&advances] {
                                                              ++advances;
                                                          }});
        return advances;
    };
    EXPECT_EQ(search(), 0);
    options.SearchInNotes = true;
    EXPECT_EQ(search(), 100);
}

} // namespace
} // namespace glossary
