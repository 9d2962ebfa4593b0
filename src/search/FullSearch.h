#pragma once

#include "search/GlossarySource.h"
#include "search/ResultRow.h"
#include "search/SearchMessages.h"
#include "search/SearchOptions.h"

#include <QString>
#include <functional>
#include <vector>

namespace glossary {

// What a full search leaves for the window to show. The window's FullSearch (and so
// btnSearch1Click, a text dropped on the search box and a display-order click that repeats a
// search) does, around one call of RunFullSearch:
//   outcome = RunFullSearch(...);
//   if (outcome.TooShort)  -> message box msgMinSearchLength; return (nothing else changes)
//   EnableControls(false), hourglass, clear list/columns, reset the notes pane ... (the
//   validation has already passed, so the window can do this before the call instead)
//   fill the list with outcome.Rows; arrResultIDs = ResultIDsOf(outcome.Rows, iEntryCount)
//   if (outcome.CapReached) -> message box msgTooManyMatches (once)
//   add the columns; label = outcome.CountLabel; select row 0 when there are rows
//   if (!outcome.Rows.empty()) blnAllDataShown = false
//   if (outcome.ShowAllDataInstead) { ShowAllData(); label = outcome.CountLabel; }
//   default cursor, EnableControls(true), SetEditBoxFocus.
struct FullSearchOutcome {
    // The trimmed search text is shorter than MinSearchLength: no search was made.
    bool TooShort = false;
    // The MaxResults-th row was listed and the scan stopped there.
    bool CapReached = false;
    // Nothing matched in a whole-list edition: the whole glossary comes back, then the label
    // reads CountLabel (the no-match text).
    bool ShowAllDataInstead = false;
    // The matching entries in display-list order, at most MaxResults of them.
    std::vector<ResultRow> Rows;
    // The count label's text: "N matches", "1 match", or the no-match text
    // msgNoMatchesFor + ' "' + trimmed text + '"' in whole-list editions. Empty when TooShort.
    QString CountLabel;
    QString TrimmedSearchText;
};

// Called once each time the progress bar is to advance by one percent; the window moves the
// bar and processes pending messages there.
using SearchProgressAdvance = std::function<void()>;

// True when the full search shows its progress bar: ShowSearchProgress is 1 and the notes
// are searched (chkSearchInNotes checked).
bool ShowsSearchProgress(const EditionConstants& Constants, const SearchOptions& Options);

// Entries per one percent of progress: EntryCount / 100 rounded to the nearest integer,
// halves to even (3 for 319 entries). With 0 the bar does not move.
int SearchProgressStep(int EntryCount);

// The full search over the display list of Options.Order. Deciphers what the options need
// of every entry (the term, the partner's term in two-language editions, the notes when
// NotesSearchable is 1 and they are searched), builds the target text from the chosen texts
// (language 1, language 2, notes, in that order) and keeps the entries whose target holds the
// search key. OnProgress is called only when ShowsSearchProgress() holds.
FullSearchOutcome RunFullSearch(const GlossarySource& Source, const SearchOptions& Options,
                                const QString& SearchBoxText, const SearchMessages& Messages,
                                const SearchProgressAdvance& OnProgress = {});

} // namespace glossary
