#pragma once

#include "dictionary/DictionaryStore.h"
#include "dictionary/EntryDecipherer.h"
#include "edition/Edition.h"
#include "search/Browsing.h"
#include "search/FullSearch.h"
#include "search/GlossarySource.h"
#include "search/ResultRow.h"
#include "search/SearchBoxEvents.h"
#include "search/SearchMessages.h"
#include "search/SearchOptions.h"

#include <QString>
#include <optional>
#include <vector>

namespace glossary {

// What the results list holds.
enum class ListContent {
    Nothing,       // empty: before the first listing, or a letter without a group
    WholeGlossary, // every entry of one display order
    LetterGroup,   // the entries of one letter group
    SearchResult,  // the matches of a full search
};

// Every occurrence of Text in a row's notes is marked, found by Rules.
struct NotesMark {
    QString text;
    MatchRules rules;
};

// Everything behind the results list and the count label of one window (or one tool run):
// the store and the decipherment of an edition, the rows listed with their pair IDs, and
// what the count label says. The window reads its controls, calls one of these steps and
// paints what it answers; the tool calls the same steps, so both decide alike.
class SearchController {
public:
    // Loads the edition's store and sets its decipherment up. The edition outlives the
    // controller.
    explicit SearchController(const Edition& glossaryEdition);

    const EditionConstants& constants() const { return m_edition.constants; }

    // The interface language the messages and the count label speak.
    void setInterfaceLanguage(InterfaceLanguage language);
    const SearchMessages& messages() const { return m_messages; }

    // The full search. Too short a text changes nothing and calls no step; otherwise the
    // list and the count are emptied and Steps.Accepted runs before the scan. Nothing found
    // in a whole-list edition lists the whole glossary under the no-match count.
    FullSearchOutcome FullSearch(const SearchOptions& options, const QString& searchBoxText,
                                 const SearchSteps& steps = {});
    // Lists the whole glossary in Order and empties the count.
    void ShowAllData(DisplayOrder order);
    // Lists what an empty box (appStart) or the box's first letter asks for. With
    // ShowAllData as the step the window runs its ShowAllData; with ShowLetterGroup the list
    // holds the group, or nothing when there is none.
    FirstLetterSearchOutcome::Step FirstLetterSearch(const SearchOptions& options, bool appStart,
                                                     const QString& searchBoxText);
    // The row the box's text leads to: the first whose caption begins with it.
    std::optional<int> SearchListView(const QString& searchBoxText, bool ignoreAccents) const;

    // What follows an edit of the search box; the count is emptied.
    SearchBoxChange searchTextChanged(const QString& searchBoxText);
    // What the empty box's timer does when it ticks.
    EmptyBoxTick firstLetterTimerTick(const QString& searchBoxText, DisplayOrder order) const;
    // What follows a change of display order.
    DisplayOrderChange displayOrderChanged(const QString& searchBoxText) const;
    // The language boxes after a click on one of them; the count is emptied.
    LanguageBoxes languageBoxClicked(LanguageBoxes stateAfterClick, LanguageBox clicked);
    // A search option changed: the count no longer describes the list.
    void clearResultsCount() { m_count = {}; }

    ListContent content() const { return m_content; }
    const std::vector<ResultRow>& rows() const { return m_rows; }
    // The deciphered notes of a listed row; nothing outside the list.
    std::optional<QString> notesOfRow(int row) const;
    // What the notes of a row are marked with while the notes are searched: the search box
    // text trimmed, matched as the options match; nothing while the notes are not searched or
    // the text is shorter than a search may be.
    std::optional<NotesMark> notesMarkOf(const QString& searchBoxText,
                                         const SearchOptions& options) const;

    // The count label's text in the current interface language.
    QString countLabel() const { return countLabelOf(m_count, m_messages); }

private:
    GlossarySource source() const;
    // True when the list holds the whole glossary in Order.
    bool wholeGlossaryShown(DisplayOrder order) const;
    // The pair ID of a listed row; nothing outside the list.
    std::optional<int> pairIdOfRow(int row) const;
    void list(ListContent newContent, std::vector<ResultRow> newRows);

    const Edition& m_edition;
    DictionaryStore m_store;
    EntryDecipherer m_decipherer;
    SearchMessages m_messages;
    ListContent m_content = ListContent::Nothing;
    // Whether the box still holds the text of the search result listed: once the user edits it,
    // a display-order change lists the glossary for the new text rather than repeating a search
    // that text may not make.
    bool m_resultMatchesBox = false;
    DisplayOrder m_listOrder = DisplayOrder::Lang1First;
    std::vector<ResultRow> m_rows;
    ResultsCount m_count;
};

} // namespace glossary
