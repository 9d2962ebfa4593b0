#include "search/SearchController.h"

#include "dictionary/DictionaryLoading.h"
#include "search/EntryTexts.h"

#include <cstddef>
#include <utility>

namespace glossary {

SearchController::SearchController(const Edition& GlossaryEdition)
    : FEdition(GlossaryEdition), FStore(LoadDictionaryStore(GlossaryEdition)),
      FDecipherer(EditionKey(GlossaryEdition.key)) {
    SetInterfaceLanguage(InterfaceLanguage::A);
}

void SearchController::SetInterfaceLanguage(InterfaceLanguage Language) {
    const InterfaceStrings& strings =
        Language == InterfaceLanguage::A ? FEdition.interfaceA : FEdition.interfaceB;
    FMessages = ComposeSearchMessages(strings, FEdition.constants, Language);
}

GlossarySource SearchController::Source() const {
    const EntryDecipherer* decipherer = &FDecipherer;
    return GlossarySource{FStore, FEdition.constants, [decipherer](const QString& stored) {
                              return decipherer->DecryptThis(stored);
                          }};
}

void SearchController::List(ListContent NewContent, std::vector<ResultRow> NewRows) {
    FContent = NewContent;
    FRows = std::move(NewRows);
}

FullSearchOutcome SearchController::FullSearch(const SearchOptions& Options,
                                               const QString& SearchBoxText,
                                               const SearchSteps& Steps) {
    const SearchSteps steps{[this, &Steps] {
                                List(ListContent::Nothing, {});
                                FCount = {};
                                if (Steps.Accepted) {
                                    Steps.Accepted();
                                }
                            },
                            Steps.Advance};
    FullSearchOutcome outcome = RunFullSearch(Source(), Options, SearchBoxText, steps);
    if (outcome.TooShort) {
        return outcome;
    }
    if (outcome.ShowAllDataInstead) {
        ShowAllData(Options.Order);
    } else {
        FListOrder = Options.Order;
        List(ListContent::SearchResult, outcome.Rows);
        FResultMatchesBox = true;
    }
    FCount = outcome.Count;
    return outcome;
}

void SearchController::ShowAllData(DisplayOrder Order) {
    FListOrder = Order;
    List(ListContent::WholeGlossary, AllDataRows(Source(), Order));
    FCount = {};
}

FirstLetterSearchOutcome::Step SearchController::FirstLetterSearch(const SearchOptions& Options,
                                                                   bool blnAppStart,
                                                                   const QString& SearchBoxText) {
    FirstLetterSearchOutcome outcome = RunFirstLetterSearch(
        Source(), Options, blnAppStart, SearchBoxText, WholeGlossaryShown(Options.Order));
    if (outcome.Action != FirstLetterSearchOutcome::Step::ShowLetterGroup) {
        return outcome.Action;
    }
    if (!outcome.GroupFound) {
        List(ListContent::Nothing, {});
        return outcome.Action;
    }
    if (!outcome.Rows.empty()) {
        FCount = {};
    }
    FListOrder = Options.Order;
    List(ListContent::LetterGroup, std::move(outcome.Rows));
    return outcome.Action;
}

std::optional<int> SearchController::SearchListView(const QString& SearchBoxText,
                                                    bool IgnoreAccents) const {
    return glossary::SearchListView(FRows, NavigationText(SearchBoxText), IgnoreAccents,
                                    EditionLetters(FEdition.constants));
}

SearchBoxChange SearchController::SearchTextChanged(const QString& SearchBoxText) {
    FCount = {};
    FResultMatchesBox = false;
    return DecideSearchBoxChange(SearchBoxText, FEdition.constants);
}

EmptyBoxTick SearchController::FirstLetterTimerTick(const QString& SearchBoxText,
                                                    DisplayOrder Order) const {
    return DecideEmptyBoxTick(SearchBoxText, FEdition.constants, static_cast<int>(FRows.size()),
                              WholeGlossaryShown(Order));
}

DisplayOrderChange SearchController::DisplayOrderChanged(const QString& SearchBoxText) const {
    return DecideDisplayOrderChange(FContent == ListContent::SearchResult && FResultMatchesBox,
                                    SearchBoxText, static_cast<int>(FRows.size()));
}

LanguageBoxes SearchController::LanguageBoxClicked(LanguageBoxes StateAfterClick,
                                                   LanguageBox Clicked) {
    FCount = {};
    return LanguageBoxesAfterClick(StateAfterClick, Clicked);
}

bool SearchController::WholeGlossaryShown(DisplayOrder Order) const {
    return FContent == ListContent::WholeGlossary && FListOrder == Order;
}

std::optional<int> SearchController::PairIDOfRow(int Row) const {
    if (Row < 0 || static_cast<std::size_t>(Row) >= FRows.size()) {
        return std::nullopt;
    }
    return FRows[static_cast<std::size_t>(Row)].PairID;
}

std::optional<QString> SearchController::NotesOfRow(int Row) const {
    const std::optional<int> pairId = PairIDOfRow(Row);
    if (!pairId) {
        return std::nullopt;
    }
    return NotesOf(Source(), *pairId);
}

std::optional<NotesMark> SearchController::NotesMarkOf(const QString& SearchBoxText,
                                                       const SearchOptions& Options) const {
    if (!Options.SearchInNotes) {
        return std::nullopt;
    }
    std::optional<QString> text = SearchTextOf(SearchBoxText, FEdition.constants);
    if (!text) {
        return std::nullopt;
    }
    MatchRules rules = Options.Rules();
    rules.Letters = &EditionLetters(FEdition.constants);
    return NotesMark{std::move(*text), rules};
}

} // namespace glossary
