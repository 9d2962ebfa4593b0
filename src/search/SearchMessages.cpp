/*
 * Composes the full search's messages from one interface's strings and the edition's numbers, and
 * builds the count label from a ResultsCount only when asked, so a count kept as data can be shown
 * in whichever language the messages passed in speak.
 */
#include "search/SearchMessages.h"

namespace glossary {

SearchMessages composeSearchMessages(const InterfaceStrings& strings,
                                     const EditionConstants& constants,
                                     InterfaceLanguage language) {
    const QString blankAfterCap =
        language == InterfaceLanguage::A ? QStringLiteral(" ") : QString();
    // Filled by position, so the order must be that of the members of SearchMessages; all are
    // QString, and a swap would still compile.
    return {
        strings.MinLengthPrefixText + QString::number(constants.MinSearchLength) +
            strings.MinLengthSuffixText,
        strings.TooManyPrefixText + QString::number(constants.MaxResults) + blankAfterCap +
            strings.TooManySuffixText,
        strings.NoMatchesText,
        strings.MatchText,
        strings.MatchesText,
    };
}

QString countLabelText(int rowCount, const SearchMessages& messages) {
    return QString::number(rowCount) + u' ' + (rowCount == 1 ? messages.match : messages.matches);
}

QString noMatchesLabelText(const QString& trimmedSearchText, const SearchMessages& messages) {
    return messages.msgNoMatchesFor + QStringLiteral(" \"") + trimmedSearchText + u'"';
}

QString countLabelOf(const ResultsCount& count, const SearchMessages& messages) {
    switch (count.what) {
    case ResultsCount::Kind::Empty:
        break;
    case ResultsCount::Kind::Matches:
        return countLabelText(count.rowCount, messages);
    case ResultsCount::Kind::NoMatchesFor:
        return noMatchesLabelText(count.searchText, messages);
    }
    // Empty arrives here by its break and gives a blank label.
    return QString();
}

} // namespace glossary
