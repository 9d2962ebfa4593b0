#include "search/SearchController.h"

#include "TestEditions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace glossary {
namespace {

using editions::itEnEdition;
using editions::notesEdition;
using editions::plainOneLanguageEdition;

int RowOf(const SearchController& controller, const QString& caption) {
    const std::vector<ResultRow>& rows = controller.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].Caption == caption) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

TEST(SearchController, CountIsDataAndSpeaksTheInterfaceLanguage) {
    SearchController controller(itEnEdition());
    const SearchOptions options = StartUpSearchOptions(controller.Constants());
    controller.FullSearch(options, QStringLiteral(" accumulatore "));
    EXPECT_EQ(controller.Content(), ListContent::SearchResult);
    EXPECT_EQ(controller.CountLabel(), QStringLiteral("2 concordanze"));
    controller.SetInterfaceLanguage(InterfaceLanguage::B);
    EXPECT_EQ(controller.CountLabel(), QStringLiteral("2 matches"));

    // Interface words inside the searched text are the user's, in either language.
    controller.FullSearch(options, QStringLiteral("Concordanze of matches"));
    EXPECT_EQ(controller.Content(), ListContent::WholeGlossary);
    SearchController everything(itEnEdition());
    everything.ShowAllData(DisplayOrder::Lang1First);
    EXPECT_EQ(controller.Rows().size(), everything.Rows().size());
    EXPECT_EQ(controller.CountLabel(), QStringLiteral("No matches for \"Concordanze of matches\""));
    controller.SetInterfaceLanguage(InterfaceLanguage::A);
    EXPECT_EQ(controller.CountLabel(),
              QStringLiteral("Nessuna concordanza per \"Concordanze of matches\""));
}

TEST(SearchController, TooShortATextChangesNothing) {
    SearchController controller(itEnEdition());
    const SearchOptions options = StartUpSearchOptions(controller.Constants());
    controller.FullSearch(options, QStringLiteral("accumulatore"));
    bool accepted = false;
    const FullSearchOutcome outcome = controller.FullSearch(options, QStringLiteral("  ab\t"),
                                                            {[&accepted] { accepted = true; }, {}});
    EXPECT_TRUE(outcome.TooShort);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(controller.Content(), ListContent::SearchResult);
    EXPECT_EQ(controller.Rows().size(), std::size_t{2});
    EXPECT_EQ(controller.CountLabel(), QStringLiteral("2 concordanze"));
}

// What the list holds decides a display-order change, not whether its count is shown.
struct DisplayOrderCase {
    const char* name;
    // What the user did before changing the display order, with the box reading boxText.
    void (*before)(SearchController& controller, const QString& boxText);
    const char* boxText;
    DisplayOrderChange change;
};

void PrintTo(const DisplayOrderCase& c, std::ostream* os) {
    *os << c.name;
}

void Search(SearchController& controller, const QString& boxText) {
    controller.FullSearch(StartUpSearchOptions(controller.Constants()), boxText);
}

void TypedOverAResult(SearchController& controller, const QString& boxText) {
    Search(controller, QStringLiteral("accumulatore"));
    controller.SearchTextChanged(boxText);
}

const DisplayOrderCase DisplayOrderCases[] = {
    {"SearchResult", Search, "accumulatore", DisplayOrderChange::RepeatFullSearch},
    {"SearchResultAfterAnOptionClick",
     [](SearchController& controller, const QString& boxText) {
         Search(controller, boxText);
         controller.ClearResultsCount();
     },
     "accumulatore", DisplayOrderChange::RepeatFullSearch},
    {"SearchResultAfterALanguageBoxClick",
     [](SearchController& controller, const QString& boxText) {
         Search(controller, boxText);
         controller.LanguageBoxClicked({true, false}, LanguageBox::Lang2);
     },
     "accumulatore", DisplayOrderChange::RepeatFullSearch},
    // Once the box is edited the result no longer answers its text, which may be too short to
    // search: the glossary is listed for the text as typing lists it.
    {"SearchResultTypedOver", TypedOverAResult, "accumulatore al",
     DisplayOrderChange::ListThenPosition},
    {"SearchResultCutToOneLetter", TypedOverAResult, "a", DisplayOrderChange::ListForTypedLetter},
    {"SearchResultCleared", TypedOverAResult, "", DisplayOrderChange::ListFromStart},
    // Nothing found lists the whole glossary under the no-match count: no result to repeat.
    {"WholeGlossaryUnderTheNoMatchCount", Search, "zzzzq", DisplayOrderChange::ListThenPosition},
    {"WholeGlossaryWithAnEmptyBox",
     [](SearchController& controller, const QString&) {
         controller.ShowAllData(DisplayOrder::Lang1First);
     },
     "", DisplayOrderChange::ListFromStart},
};

class DisplayOrderChangeTest : public testing::TestWithParam<DisplayOrderCase> {};

TEST_P(DisplayOrderChangeTest, RepeatsTheSearchWhoseResultTheListHolds) {
    SearchController controller(itEnEdition());
    const QString boxText = QString::fromUtf8(GetParam().boxText);
    GetParam().before(controller, boxText);
    EXPECT_EQ(controller.DisplayOrderChanged(boxText), GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayOrderChangeTest, testing::ValuesIn(DisplayOrderCases),
                         [](const testing::TestParamInfo<DisplayOrderCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(SearchController, WholeGlossaryIsListedOncePerDisplayOrder) {
    SearchController controller(itEnEdition());
    SearchOptions options = StartUpSearchOptions(controller.Constants());
    EXPECT_EQ(controller.FirstLetterSearch(options, true, {}),
              FirstLetterSearchOutcome::Step::ShowAllData);
    controller.ShowAllData(options.Order);
    EXPECT_EQ(controller.FirstLetterSearch(options, true, {}),
              FirstLetterSearchOutcome::Step::KeepList);
    EXPECT_EQ(controller.FirstLetterTimerTick({}, options.Order), EmptyBoxTick::SelectFirstRow);
    options.Order = DisplayOrder::Lang2First;
    EXPECT_EQ(controller.FirstLetterTimerTick({}, options.Order),
              EmptyBoxTick::ShowAllThenSelectFirst);
}

TEST(SearchController, TypingFindsTheRowInTheListedRows) {
    SearchController controller(itEnEdition());
    const SearchOptions options = StartUpSearchOptions(controller.Constants());
    controller.ShowAllData(options.Order);
    const int row = RowOf(controller, QStringLiteral("accumulatore"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(controller.SearchListView(QStringLiteral(" ACCUMULATORE "), true), row);
    controller.FullSearch(options, QStringLiteral("accumulatore al piombo"));
    EXPECT_EQ(controller.SearchListView(QStringLiteral("accumulatore"), true), 0);
}

TEST(SearchController, LetterEditionListsTheTypedLettersGroup) {
    SearchController controller(plainOneLanguageEdition());
    const SearchOptions options = StartUpSearchOptions(controller.Constants());
    EXPECT_EQ(controller.FirstLetterSearch(options, false, QStringLiteral("C")),
              FirstLetterSearchOutcome::Step::ShowLetterGroup);
    EXPECT_EQ(controller.Content(), ListContent::LetterGroup);
    ASSERT_FALSE(controller.Rows().empty());
    for (const ResultRow& row : controller.Rows()) {
        EXPECT_TRUE(row.Caption.startsWith(u'c')) << row.Caption.toStdString();
    }
    controller.FirstLetterSearch(options, false, QStringLiteral("9"));
    EXPECT_EQ(controller.Content(), ListContent::Nothing);
    EXPECT_TRUE(controller.Rows().empty());
}

TEST(SearchController, NotesComeByTheListedRowsPairDeciphered) {
    SearchController controller(notesEdition());
    controller.ShowAllData(DisplayOrder::Lang1First);
    const int row = RowOf(controller, QStringLiteral("rel\u00E8"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(controller.NotesOfRow(row), QStringLiteral("Interruttore comandato elettricamente."));
    EXPECT_EQ(controller.NotesOfRow(static_cast<int>(controller.Rows().size())), std::nullopt);
    EXPECT_EQ(controller.NotesOfRow(-1), std::nullopt);
}

TEST(SearchController, NotesAreMarkedWithTheTrimmedTextOfASearchableLength) {
    const SearchController controller(notesEdition());
    SearchOptions options = StartUpSearchOptions(controller.Constants());
    options.SearchInNotes = true;
    options.WholeWordsOnly = true;
    EXPECT_EQ(controller.NotesMarkOf(QStringLiteral(" el\t"), options), std::nullopt);
    const std::optional<NotesMark> mark = controller.NotesMarkOf(QStringLiteral(" ele\t"), options);
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->Text, QStringLiteral("ele"));
    EXPECT_TRUE(mark->Rules.WholeWordsOnly);
    EXPECT_EQ(mark->Rules.IgnoreAccents, options.IgnoreAccents);
    options.SearchInNotes = false;
    EXPECT_EQ(controller.NotesMarkOf(QStringLiteral(" ele\t"), options), std::nullopt);
}

TEST(SearchController, LanguageBoxesKeepOneChecked) {
    SearchController controller(itEnEdition());
    controller.FullSearch(StartUpSearchOptions(controller.Constants()),
                          QStringLiteral("accumulatore"));
    const LanguageBoxes boxes = controller.LanguageBoxClicked({false, false}, LanguageBox::Lang1);
    EXPECT_FALSE(boxes.SearchInLang1);
    EXPECT_TRUE(boxes.SearchInLang2);
    EXPECT_TRUE(controller.CountLabel().isEmpty());
}

} // namespace
} // namespace glossary
