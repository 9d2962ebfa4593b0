/*
 * Drives SearchController as a user session would: search, type, change language or display order,
 * then read back the rows, the content kind and the count label. The controller keeps what the
 * list holds between calls, so the order of the calls within a test is part of what is tested.
 * Several tests first list or search something and then check that a later call keeps, replaces or
 * reinterprets that state. A table of cases covers the display-order change, each case preparing
 * its own history before the change.
 */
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

// Returns the first row with exactly this caption, or -1. Callers assert that the result is not
// negative before using it, because the glossary's row numbers are not fixed in the tests.
int rowOf(const SearchController& controller, const QString& caption) {
    const std::vector<ResultRow>& rows = controller.rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].caption == caption) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

TEST(SearchController, CountIsDataAndSpeaksTheInterfaceLanguage) {
    SearchController controller(itEnEdition());
    const SearchOptions options = startUpSearchOptions(controller.constants());
    controller.FullSearch(options, QStringLiteral(" accumulatore "));
    EXPECT_EQ(controller.content(), ListContent::SearchResult);
    EXPECT_EQ(controller.countLabel(), QStringLiteral("2 concordanze"));
    controller.setInterfaceLanguage(InterfaceLanguage::B);
    // No search runs in between: the label is made again from the stored count in the new
    // language, so the number must be kept apart from its wording.
    EXPECT_EQ(controller.countLabel(), QStringLiteral("2 matches"));

    // Interface words inside the searched text are the user's, in either language.
    controller.FullSearch(options, QStringLiteral("Concordanze of matches"));
    // A search without matches replaces the rows with the whole glossary. The second controller
    // supplies the expected number of rows, so no size has to be written here.
    EXPECT_EQ(controller.content(), ListContent::WholeGlossary);
    SearchController everything(itEnEdition());
    everything.ShowAllData(DisplayOrder::Lang1First);
    EXPECT_EQ(controller.rows().size(), everything.rows().size());
    EXPECT_EQ(controller.countLabel(), QStringLiteral("No matches for \"Concordanze of matches\""));
    controller.setInterfaceLanguage(InterfaceLanguage::A);
    // Both interface languages' words for a match occur in the quoted text. They must survive the
    // switch unchanged, which a search-and-replace on the finished label would break.
    EXPECT_EQ(controller.countLabel(),
              QStringLiteral("Nessuna concordanza per \"Concordanze of matches\""));
}

TEST(SearchController, TooShortATextChangesNothing) {
    SearchController controller(itEnEdition());
    const SearchOptions options = startUpSearchOptions(controller.constants());
    controller.FullSearch(options, QStringLiteral("accumulatore"));
    // Stays false unless the search gets past the length check and runs the first callback. " ab"
    // with its tab trims to two characters, so the earlier result, its rows and its count must all
    // remain.
    bool accepted = false;
    const FullSearchOutcome outcome = controller.FullSearch(options, QStringLiteral("  ab\t"),
                                                            {[&accepted] { accepted = true; }, {}});
    EXPECT_TRUE(outcome.tooShort);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(controller.content(), ListContent::SearchResult);
    EXPECT_EQ(controller.rows().size(), std::size_t{2});
    EXPECT_EQ(controller.countLabel(), QStringLiteral("2 concordanze"));
}

// What the list holds decides a display-order change, not whether its count is shown.
struct DisplayOrderCase {
    // Also used as the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // What the user did before changing the display order, with the box reading boxText.
    void (*before)(SearchController& controller, const QString& boxText);
    // Passed both to before and to displayOrderChanged, so it is the box's final text even where
    // before starts with a different search.
    const char* boxText;
    DisplayOrderChange change;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const DisplayOrderCase& c, std::ostream* os) {
    *os << c.name;
}

void search(SearchController& controller, const QString& boxText) {
    controller.FullSearch(startUpSearchOptions(controller.constants()), boxText);
}

// The first search fixes the result; the reported text change then parts it from the box. That
// call is what ends the repeating, as the cases that leave it out still repeat the search.
void typedOverAResult(SearchController& controller, const QString& boxText) {
    search(controller, QStringLiteral("accumulatore"));
    controller.searchTextChanged(boxText);
}

// Lambdas without captures convert to the plain function pointer in before, so a case cannot carry
// state of its own beyond boxText.
const DisplayOrderCase DisplayOrderCases[] = {
    {"SearchResult", search, "accumulatore", DisplayOrderChange::RepeatFullSearch},
    {"SearchResultAfterAnOptionClick",
     [](SearchController& controller, const QString& boxText) {
         search(controller, boxText);
         // Clears the count but leaves the result listed, so the search is still repeated.
         controller.clearResultsCount();
     },
     "accumulatore", DisplayOrderChange::RepeatFullSearch},
    {"SearchResultAfterALanguageBoxClick",
     [](SearchController& controller, const QString& boxText) {
         search(controller, boxText);
         controller.languageBoxClicked({true, false}, LanguageBox::Lang2);
     },
     "accumulatore", DisplayOrderChange::RepeatFullSearch},
    // Once the box is edited the result no longer answers its text, which may be too short to
    // search: the glossary is listed for the text as typing lists it.
    {"SearchResultTypedOver", typedOverAResult, "accumulatore al",
     DisplayOrderChange::ListThenPosition},
    {"SearchResultCutToOneLetter", typedOverAResult, "a", DisplayOrderChange::ListForTypedLetter},
    {"SearchResultCleared", typedOverAResult, "", DisplayOrderChange::ListFromStart},
    // Nothing found lists the whole glossary under the no-match count: no result to repeat.
    {"WholeGlossaryUnderTheNoMatchCount", search, "zzzzq", DisplayOrderChange::ListThenPosition},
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
    // Must run before the change below, since the decision depends on the history it leaves in the
    // controller.
    GetParam().before(controller, boxText);
    EXPECT_EQ(controller.displayOrderChanged(boxText), GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayOrderChangeTest, testing::ValuesIn(DisplayOrderCases),
                         [](const testing::TestParamInfo<DisplayOrderCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(SearchController, WholeGlossaryIsListedOncePerDisplayOrder) {
    SearchController controller(itEnEdition());
    SearchOptions options = startUpSearchOptions(controller.constants());
    // The answer names the step to take, and the test carries it out by calling ShowAllData. Asked
    // again in the same order, the controller keeps the list and does not fill it twice.
    EXPECT_EQ(controller.FirstLetterSearch(options, true, {}),
              FirstLetterSearchOutcome::Step::ShowAllData);
    controller.ShowAllData(options.order);
    EXPECT_EQ(controller.FirstLetterSearch(options, true, {}),
              FirstLetterSearchOutcome::Step::KeepList);
    EXPECT_EQ(controller.firstLetterTimerTick({}, options.order), EmptyBoxTick::SelectFirstRow);
    // The rows were listed for the other order, so they no longer count as the whole glossary in
    // the order asked for, and the empty box lists them again.
    options.order = DisplayOrder::Lang2First;
    EXPECT_EQ(controller.firstLetterTimerTick({}, options.order),
              EmptyBoxTick::ShowAllThenSelectFirst);
}

TEST(SearchController, TypingFindsTheRowInTheListedRows) {
    SearchController controller(itEnEdition());
    const SearchOptions options = startUpSearchOptions(controller.constants());
    controller.ShowAllData(options.order);
    const int row = rowOf(controller, QStringLiteral("accumulatore"));
    ASSERT_GE(row, 0);
    // Position search trims and ignores case as the full search does, and its answer is an index
    // into the rows listed now.
    EXPECT_EQ(controller.SearchListView(QStringLiteral(" ACCUMULATORE "), true), row);
    controller.FullSearch(options, QStringLiteral("accumulatore al piombo"));
    // The search has replaced the rows, so the same text now leads to row 0 and the earlier index
    // no longer applies.
    EXPECT_EQ(controller.SearchListView(QStringLiteral("accumulatore"), true), 0);
}

TEST(SearchController, LetterEditionListsTheTypedLettersGroup) {
    SearchController controller(plainOneLanguageEdition());
    const SearchOptions options = startUpSearchOptions(controller.constants());
    // Here the call fills the list itself, as the content and rows checked next show. The capital
    // C lists captions that begin with a small c.
    EXPECT_EQ(controller.FirstLetterSearch(options, false, QStringLiteral("C")),
              FirstLetterSearchOutcome::Step::ShowLetterGroup);
    EXPECT_EQ(controller.content(), ListContent::LetterGroup);
    // Stops the test on an empty list, for which the loop below would pass without checking
    // anything.
    ASSERT_FALSE(controller.rows().empty());
    for (const ResultRow& row : controller.rows()) {
        EXPECT_TRUE(row.caption.startsWith(u'c')) << row.caption.toStdString();
    }
    // No group exists for this character, so the earlier group is removed and does not stay under
    // a text it does not fit.
    controller.FirstLetterSearch(options, false, QStringLiteral("9"));
    EXPECT_EQ(controller.content(), ListContent::Nothing);
    EXPECT_TRUE(controller.rows().empty());
}

TEST(SearchController, NotesComeByTheListedRowsPairDeciphered) {
    SearchController controller(notesEdition());
    controller.ShowAllData(DisplayOrder::Lang1First);
    const int row = rowOf(controller, QStringLiteral("rel\u00E8"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(controller.notesOfRow(row), QStringLiteral("Interruttore comandato elettricamente."));
    // The size is one past the last row. Both this and -1 give no value, so a caller may pass the
    // "not found" result without checking it first.
    EXPECT_EQ(controller.notesOfRow(static_cast<int>(controller.rows().size())), std::nullopt);
    EXPECT_EQ(controller.notesOfRow(-1), std::nullopt);
}

TEST(SearchController, NotesAreMarkedWithTheTrimmedTextOfASearchableLength) {
    const SearchController controller(notesEdition());
    SearchOptions options = startUpSearchOptions(controller.constants());
    options.searchInNotes = true;
    options.wholeWordsOnly = true;
    // Trimming leaves two characters, too few to search for and so too few to mark. One more
    // letter in the next call reaches the minimum of three.
    EXPECT_EQ(controller.notesMarkOf(QStringLiteral(" el\t"), options), std::nullopt);
    const std::optional<NotesMark> mark = controller.notesMarkOf(QStringLiteral(" ele\t"), options);
    ASSERT_TRUE(mark.has_value());
    EXPECT_EQ(mark->text, QStringLiteral("ele"));
    // The mark carries the search's own matching rules, so that what is highlighted in the notes
    // agrees with what the search counted as a match.
    EXPECT_TRUE(mark->rules.wholeWordsOnly);
    EXPECT_EQ(mark->rules.ignoreAccents, options.ignoreAccents);
    // The same text that gave a mark above gives none once notes are not searched.
    options.searchInNotes = false;
    EXPECT_EQ(controller.notesMarkOf(QStringLiteral(" ele\t"), options), std::nullopt);
}

TEST(SearchController, LanguageBoxesKeepOneChecked) {
    SearchController controller(itEnEdition());
    controller.FullSearch(startUpSearchOptions(controller.constants()),
                          QStringLiteral("accumulatore"));
    const LanguageBoxes boxes = controller.languageBoxClicked({false, false}, LanguageBox::Lang1);
    EXPECT_FALSE(boxes.searchInLang1);
    EXPECT_TRUE(boxes.searchInLang2);
    // The click also empties the count label, since the number was found with the earlier choice
    // of languages. The result itself stays listed, which is why a display-order change after such
    // a click still repeats the search.
    EXPECT_TRUE(controller.countLabel().isEmpty());
}

} // namespace
} // namespace glossary
