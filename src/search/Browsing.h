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
std::vector<ResultRow> AllDataRows(const GlossarySource& Source, DisplayOrder Order);

// What FirstLetterSearch(blnAppStart) asks of the window.
struct FirstLetterSearchOutcome {
    enum class Step {
        // Whole-list edition, list not yet shown in this order: run ShowAllData.
        ShowAllData,
        // Whole-list edition, the whole glossary is listed already: nothing to do.
        KeepList,
        // Letter edition: clear the list and the notes pane, then show Rows.
        ShowLetterGroup,
    };
    Step Action = Step::KeepList;
    // ShowLetterGroup only. False: there was no letter, or no group for it; the list stays
    // empty without columns and the count label is left alone. True: add the columns,
    // select row 0, and empty the count label when Rows is not empty.
    bool GroupFound = false;
    std::vector<ResultRow> Rows;
};

// FirstLetterSearch. The letter comes from EmptySearchMode when blnAppStart is true, else
// from the search box text (folded when accents are ignored, then ASCII lower case, then
// trimmed); only its first character counts.
FirstLetterSearchOutcome RunFirstLetterSearch(const GlossarySource& Source,
                                              const SearchOptions& Options, bool blnAppStart,
                                              const QString& SearchBoxText, bool blnAllDataShown);

// The display-list index of the first entry of strLetter in FirstLetters, looking at the
// first iNumbOfFL records; -1 when no record's letter equals strLetter exactly (case
// included) or iNumbOfFL is 0.
int GetFirstLetterIndexPos(const std::vector<TFirstLetterPosition>& FirstLetters,
                           const QString& strLetter, int iNumbOfFL);

// The text navigation positions with: the search box text in ASCII lower case, then trimmed.
QString NavigationText(const QString& SearchBoxText);

// SearchListView's rule: the first row whose caption, folded when IgnoreAccents is set and
// then in ASCII lower case, begins with FindText (folded too when IgnoreAccents is set);
// nothing when no row does, and the selection stays. FindText is NavigationText(...) of the
// search box. The window selects the row and scrolls it into view; SetEditBoxFocus is due
// when the found row is not row 0 or nothing was found.
std::optional<int> SearchListView(std::span<const ResultRow> Rows, const QString& FindText,
                                  bool IgnoreAccents,
                                  const LetterRules& Letters = LetterRules::Basic());

// True when Caption, folded when IgnoreAccents is set and then in ASCII lower case, begins
// with Prefix. Normalises on the fly without building the normalised caption.
bool CaptionBeginsWith(QStringView Caption, QStringView Prefix, bool IgnoreAccents,
                       const LetterRules& Letters = LetterRules::Basic());

} // namespace glossary
