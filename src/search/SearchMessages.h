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
    QString strMatch;
    QString strMatches;
};

enum class InterfaceLanguage { A, B };

// The messages composed from one interface's strings and the edition's numbers. Interface A
// puts one blank between the result cap and the text after it; interface B's text after the
// number brings its own punctuation.
SearchMessages ComposeSearchMessages(const InterfaceStrings& Strings,
                                     const EditionConstants& Constants, InterfaceLanguage Language);

// What the count label says, as data: nothing, the number of rows a full search listed, or
// that it found nothing for a text (in whole-list editions, which then list everything).
struct ResultsCount {
    enum class Kind { Empty, Matches, NoMatchesFor };
    Kind What = Kind::Empty;
    int RowCount = 0;
    QString SearchText; // NoMatchesFor: the trimmed search text, as typed

    bool IsEmpty() const { return What == Kind::Empty; }
};

// The count label's text for Count in the interface language of Messages.
QString CountLabelOf(const ResultsCount& Count, const SearchMessages& Messages);

// The count label after a full search: the number, one space, and strMatch for one row or
// strMatches for any other number, 0 included.
QString CountLabelText(int RowCount, const SearchMessages& Messages);

// The count label after a full search that found nothing in a whole-list edition:
// msgNoMatchesFor, a space, and the trimmed search text in double quotes.
QString NoMatchesLabelText(const QString& TrimmedSearchText, const SearchMessages& Messages);

} // namespace glossary
