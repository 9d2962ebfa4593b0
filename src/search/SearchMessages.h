#pragma once

#include "edition/EditionConstants.h"
#include "edition/InterfaceStrings.h"

#include <QString>

namespace glossary {

// The run-time messages the full search shows, in the current interface language.
struct SearchMessages {
    QString msgMinSearchLength;
    QString msgTooManyMatches;
    QString msgNoMatchesFor;
    QString match;
    QString matches;
};

enum class InterfaceLanguage { A, B };

// The messages composed from one interface's strings and the edition's numbers. Interface A
// puts one blank between the result cap and the text after it; interface B's text after the
// number brings its own punctuation.
SearchMessages composeSearchMessages(const InterfaceStrings& strings,
                                     const EditionConstants& constants, InterfaceLanguage language);

// What the count label says, as data: nothing, the number of rows a full search listed, or
// that it found nothing for a text (in whole-list editions, which then list everything).
struct ResultsCount {
    enum class Kind { Empty, Matches, NoMatchesFor };
    Kind what = Kind::Empty;
    int rowCount = 0;
    QString searchText; // NoMatchesFor: the trimmed search text, as typed

    bool isEmpty() const { return what == Kind::Empty; }
};

// The count label's text for Count in the interface language of Messages.
QString countLabelOf(const ResultsCount& count, const SearchMessages& messages);

// The count label after a full search: the number, one space, and match for one row or
// matches for any other number, 0 included.
QString countLabelText(int rowCount, const SearchMessages& messages);

// The count label after a full search that found nothing in a whole-list edition:
// msgNoMatchesFor, a space, and the trimmed search text in double quotes.
QString noMatchesLabelText(const QString& trimmedSearchText, const SearchMessages& messages);

} // namespace glossary
