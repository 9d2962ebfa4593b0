#pragma once

#include "search/GlossarySource.h"
#include "search/ResultRow.h"
#include "search/SearchMessages.h"
#include "search/SearchOptions.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace glossary {

// What a full search leaves for the window (through SearchController) and the tool to show.
struct FullSearchOutcome {
    // The trimmed search text is shorter than MinSearchLength: no search was made.
    bool tooShort = false;
    // The MaxResults-th row was listed and the scan stopped there.
    bool capReached = false;
    // Nothing matched in a whole-list edition: the whole glossary comes back, under the
    // no-match count.
    bool showAllDataInstead = false;
    // The matching entries in display-list order, at most MaxResults of them.
    std::vector<ResultRow> rows;
    // What the count label says: the number of rows, or in whole-list editions the no-match
    // text with the search text. Empty when TooShort.
    ResultsCount count;
    QString trimmedSearchText;
};

// Called once each time the progress bar is to advance by one percent; the window moves the
// bar and processes pending messages there.
using SearchProgressAdvance = std::function<void()>;

// What the window does along a search: Accepted once the text has passed the length check,
// before the scan (the window locks itself and empties the list there); Advance as the
// progress bar moves.
struct SearchSteps {
    std::function<void()> accepted;
    SearchProgressAdvance advance;
};

// True when the full search shows its progress bar: ShowSearchProgress is 1 and the notes
// are searched (chkSearchInNotes checked).
bool showsSearchProgress(const EditionConstants& constants, const SearchOptions& options);

// Entries per one percent of progress: EntryCount / 100 rounded to the nearest integer,
// halves to even (3 for 319 entries). With 0 the bar does not move.
int searchProgressStep(int entryCount);

// The full search over the display list of Options.Order. Deciphers what the options need
// of every entry (the term, the partner's term in two-language editions, the notes when
// NotesSearchable is 1 and they are searched), builds the target text from the chosen texts
// (language 1, language 2, notes, in that order) and keeps the entries whose target holds the
// search key. The search text is the box's text as SearchText trims it; a text shorter than
// MinSearchLength then is TooShort. Steps.Advance is called only when ShowsSearchProgress()
// holds.
FullSearchOutcome runFullSearch(const GlossarySource& source, const SearchOptions& options,
                                const QString& searchBoxText, const SearchSteps& steps = {});

// The search box text as a search uses it: trimmed and composed (NFC, the form terms are held
// in), or nothing when it is then shorter than MinSearchLength.
std::optional<QString> searchTextOf(const QString& searchBoxText,
                                    const EditionConstants& constants);

} // namespace glossary
