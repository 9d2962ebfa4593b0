#pragma once

#include "search/GlossarySource.h"
#include "search/ResultRow.h"
#include "search/SearchOptions.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>
#include <vector>

namespace glossary {

// The rows of ShowAllData: every entry of the display list in stored order.
std::vector<ResultRow> allDataRows(const GlossarySource& source, DisplayOrder order);

// What FirstLetterSearch(appStart) asks of the window.
struct FirstLetterSearchOutcome {
    enum class Step {
        // Whole-list edition, list not yet shown in this order: run ShowAllData.
        ShowAllData,
        // Whole-list edition, the whole glossary is listed already: nothing to do.
        KeepList,
        // Letter edition: clear the list and the notes pane, then show Rows.
        ShowLetterGroup,
    };
    Step action = Step::KeepList;
    // ShowLetterGroup only. False: there was no letter, or no group for it; the list stays
    // empty without columns and the count label is left alone. True: add the columns,
    // select row 0, and empty the count label when Rows is not empty.
    bool groupFound = false;
    std::vector<ResultRow> rows;
};

// FirstLetterSearch. The letter comes from EmptySearchMode when appStart is true, else
// from the search box text (folded when accents are ignored, then ASCII lower case, then
// trimmed); only its first character counts.
FirstLetterSearchOutcome runFirstLetterSearch(const GlossarySource& source,
                                              const SearchOptions& options, bool appStart,
                                              const QString& searchBoxText, bool allDataShown);

// The display-list index of the first entry of letter in FirstLetters, looking at the
// first numbOfFL records; -1 when no record's letter equals letter exactly (case
// included) or numbOfFL is 0.
int GetFirstLetterIndexPos(const std::vector<TFirstLetterPosition>& firstLetters,
                           const QString& letter, int numbOfFL);

// The text navigation positions with: the search box text in ASCII lower case, then trimmed.
QString navigationText(const QString& searchBoxText);

// SearchListView's rule: the first row whose caption, folded when IgnoreAccents is set and
// then in ASCII lower case, begins with FindText (folded too when IgnoreAccents is set);
// nothing when no row does, and the selection stays. FindText is NavigationText(...) of the
// search box. The window selects the row and scrolls it into view; SetEditBoxFocus is due
// when the found row is not row 0 or nothing was found.
std::optional<int> SearchListView(std::span<const ResultRow> rows, const QString& findText,
                                  bool ignoreAccents,
                                  const LetterRules& letters = LetterRules::basic());

// True when Caption, folded when IgnoreAccents is set and then in ASCII lower case, begins
// with Prefix. Normalises on the fly without building the normalised caption.
bool captionBeginsWith(QStringView caption, QStringView prefix, bool ignoreAccents,
                       const LetterRules& letters = LetterRules::basic());

} // namespace glossary
