#include "search/SearchMessages.h"

namespace glossary {

SearchMessages ComposeSearchMessages(const InterfaceStrings& Strings,
                                     const EditionConstants& Constants,
                                     InterfaceLanguage Language) {
    const QString blankAfterCap =
        Language == InterfaceLanguage::A ? QStringLiteral(" ") : QString();
    return {
        Strings.MinLengthPrefixText + QString::number(Constants.MinSearchLength) +
            Strings.MinLengthSuffixText,
        Strings.TooManyPrefixText + QString::number(Constants.MaxResults) + blankAfterCap +
            Strings.TooManySuffixText,
        Strings.NoMatchesText,
        Strings.MatchText,
        Strings.MatchesText,
    };
}

QString CountLabelText(int RowCount, const SearchMessages& Messages) {
    return QString::number(RowCount) + u' ' +
           (RowCount == 1 ? Messages.strMatch : Messages.strMatches);
}

QString NoMatchesLabelText(const QString& TrimmedSearchText, const SearchMessages& Messages) {
    return Messages.msgNoMatchesFor + QStringLiteral(" \"") + TrimmedSearchText + u'"';
}

QString CountLabelOf(const ResultsCount& Count, const SearchMessages& Messages) {
    switch (Count.What) {
    case ResultsCount::Kind::Empty:
        break;
    case ResultsCount::Kind::Matches:
        return CountLabelText(Count.RowCount, Messages);
    case ResultsCount::Kind::NoMatchesFor:
        return NoMatchesLabelText(Count.SearchText, Messages);
    }
    return QString();
}

} // namespace glossary
