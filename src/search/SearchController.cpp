/*
 * Holds the list state behind the window: the rows, what kind of content they are, their display
 * order and the count. Searching and browsing are done by free functions over a source built for
 * each call, and their outcomes are then stored here. A text change clears the count and cuts the
 * tie between a listed search result and the box, which later decides whether a new display order
 * repeats the search. Row numbers passed in refer to the rows stored last.
 */
#include "search/SearchController.h"

#include "dictionary/DictionaryLoading.h"
#include "search/EntryTexts.h"

#include <cstddef>
#include <utility>

namespace glossary {

SearchController::SearchController(const Edition& glossaryEdition)
    : m_edition(glossaryEdition), m_store(loadDictionaryStore(glossaryEdition)),
      m_decipherer(EditionKey(glossaryEdition.key)) {
    setInterfaceLanguage(InterfaceLanguage::A);
}

void SearchController::setInterfaceLanguage(InterfaceLanguage language) {
    const InterfaceStrings& strings =
        language == InterfaceLanguage::A ? m_edition.interfaceA : m_edition.interfaceB;
    m_messages = composeSearchMessages(strings, m_edition.constants, language);
}

GlossarySource SearchController::source() const {
    // The lambda holds a pointer to m_decipherer, and the source refers to the store and the
    // edition's constants, so a source must not outlive this controller.
    const EntryDecipherer* decipherer = &m_decipherer;
    return GlossarySource{m_store, m_edition.constants, [decipherer](const QString& stored) {
                              return decipherer->DecryptThis(stored);
                          }};
}

// Kind and rows are replaced together, so that a check of m_content holds for what is in m_rows.
void SearchController::list(ListContent newContent, std::vector<ResultRow> newRows) {
    m_content = newContent;
    m_rows = std::move(newRows);
}

FullSearchOutcome SearchController::FullSearch(const SearchOptions& options,
                                               const QString& searchBoxText,
                                               const SearchSteps& steps) {
    // The list is emptied only once the text is accepted, so a text that is too short leaves the
    // former rows and count in place. During the scan, code run from steps.advance finds an empty
    // list.
    const SearchSteps emptyingSteps{[this, &steps] {
                                        list(ListContent::Nothing, {});
                                        m_count = {};
                                        if (steps.accepted) {
                                            steps.accepted();
                                        }
                                    },
                                    steps.advance};
    FullSearchOutcome outcome = runFullSearch(source(), options, searchBoxText, emptyingSteps);
    if (outcome.tooShort) {
        return outcome;
    }
    if (outcome.showAllDataInstead) {
        ShowAllData(options.order);
    } else {
        m_listOrder = options.order;
        // Copied rather than moved, because the outcome is returned with its rows.
        list(ListContent::SearchResult, outcome.rows);
        m_resultMatchesBox = true;
    }
    // Set last, as ShowAllData clears the count and would wipe the no-match text.
    m_count = outcome.count;
    return outcome;
}

void SearchController::ShowAllData(DisplayOrder order) {
    m_listOrder = order;
    list(ListContent::WholeGlossary, allDataRows(source(), order));
    m_count = {};
}

FirstLetterSearchOutcome::Step SearchController::FirstLetterSearch(const SearchOptions& options,
                                                                   bool appStart,
                                                                   const QString& searchBoxText) {
    FirstLetterSearchOutcome outcome = runFirstLetterSearch(
        source(), options, appStart, searchBoxText, wholeGlossaryShown(options.order));
    // In a whole-list edition nothing changes here; on ShowAllData the caller has to run that step
    // itself.
    if (outcome.action != FirstLetterSearchOutcome::Step::ShowLetterGroup) {
        return outcome.action;
    }
    if (!outcome.groupFound) {
        list(ListContent::Nothing, {});
        return outcome.action;
    }
    if (!outcome.rows.empty()) {
        m_count = {};
    }
    m_listOrder = options.order;
    list(ListContent::LetterGroup, std::move(outcome.rows));
    return outcome.action;
}

std::optional<int> SearchController::SearchListView(const QString& searchBoxText,
                                                    bool ignoreAccents) const {
    return glossary::SearchListView(m_rows, navigationText(searchBoxText), ignoreAccents,
                                    editionLetters(m_edition.constants));
}

SearchBoxChange SearchController::searchTextChanged(const QString& searchBoxText) {
    m_count = {};
    // The rows stay listed but no longer belong to the text in the box, so a change of display
    // order will not repeat the search that found them.
    m_resultMatchesBox = false;
    return decideSearchBoxChange(searchBoxText, m_edition.constants);
}

EmptyBoxTick SearchController::firstLetterTimerTick(const QString& searchBoxText,
                                                    DisplayOrder order) const {
    return decideEmptyBoxTick(searchBoxText, m_edition.constants, static_cast<int>(m_rows.size()),
                              wholeGlossaryShown(order));
}

DisplayOrderChange SearchController::displayOrderChanged(const QString& searchBoxText) const {
    return decideDisplayOrderChange(m_content == ListContent::SearchResult && m_resultMatchesBox,
                                    searchBoxText, static_cast<int>(m_rows.size()));
}

LanguageBoxes SearchController::languageBoxClicked(LanguageBoxes stateAfterClick,
                                                   LanguageBox clicked) {
    m_count = {};
    return languageBoxesAfterClick(stateAfterClick, clicked);
}

bool SearchController::wholeGlossaryShown(DisplayOrder order) const {
    // The order matters too: a whole glossary listed in one order does not count as shown when the
    // other is asked for, and has to be listed again.
    return m_content == ListContent::WholeGlossary && m_listOrder == order;
}

std::optional<int> SearchController::pairIdOfRow(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        return std::nullopt;
    }
    return m_rows[static_cast<std::size_t>(row)].pairId;
}

std::optional<QString> SearchController::notesOfRow(int row) const {
    // A row outside the list gives nothing, whereas a listed row without notes gives an empty
    // text.
    const std::optional<int> pairId = pairIdOfRow(row);
    if (!pairId) {
        return std::nullopt;
    }
    return notesOf(source(), *pairId);
}

std::optional<NotesMark> SearchController::notesMarkOf(const QString& searchBoxText,
                                                       const SearchOptions& options) const {
    if (!options.searchInNotes) {
        return std::nullopt;
    }
    // Text and rules are made as in the full search, so the mark follows the same trimming,
    // composing and letter rules.
    std::optional<QString> text = searchTextOf(searchBoxText, m_edition.constants);
    if (!text) {
        return std::nullopt;
    }
    MatchRules rules = options.rules();
    rules.languageLetters = &editionLetters(m_edition.constants);
    return NotesMark{std::move(*text), rules};
}

} // namespace glossary
