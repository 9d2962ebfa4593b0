#include "text/TextMatcher.h"

#include "text/TextRoutines.h"

namespace glossary {

namespace {

// With whole words the only word boundaries besides spaces are "-", "_" and ", ": all three
// become one space. One pass gives the same text as the three replacements in turn, since a
// "-" or "_" turned into a space can complete a ", ".
void TurnBoundariesIntoSpaces(QString& Target) {
    qsizetype written = 0;
    const qsizetype size = Target.size();
    const auto boundaryAware = [&Target](qsizetype i) {
        const QChar c = Target.at(i);
        return c == u'-' || c == u'_' ? QChar(u' ') : c;
    };
    for (qsizetype read = 0; read < size; ++read) {
        const QChar c = boundaryAware(read);
        if (c == u',' && read + 1 < size && boundaryAware(read + 1) == u' ') {
            Target[written++] = QChar(u' ');
            ++read;
        } else {
            Target[written++] = c;
        }
    }
    Target.resize(written);
}

} // namespace

TextMatcher::TextMatcher(const QString& SearchText, const MatchRules& Rules, const QLocale& Locale)
    : FRules(Rules), FLowerCase(Locale) {
    FSearchKey = SearchText;
    if (FRules.WholeWordsOnly) {
        FSearchKey = u' ' + FSearchKey + u' ';
    }
    if (!FRules.CaseSensitive) {
        FLowerCase.Apply(FSearchKey);
    }
    if (FRules.IgnoreAccents) {
        FSearchKey = FoldAccents(FSearchKey, FRules.letters());
    }
}

void TextMatcher::BuildTarget(std::span<const QStringView> ChosenTexts) {
    FTarget.resize(0); // keeps the buffer's capacity
    for (const QStringView text : ChosenTexts) {
        FTarget.append(u' ');
        FTarget.append(text);
        FTarget.append(u' ');
    }
    if (FRules.WholeWordsOnly) {
        TurnBoundariesIntoSpaces(FTarget);
    }
    if (!FRules.CaseSensitive) {
        FLowerCase.Apply(FTarget);
    }
    if (FRules.IgnoreAccents) {
        FoldAccentsInPlace(FTarget, FRules.letters());
    }
}

bool TextMatcher::Matches(std::span<const QStringView> ChosenTexts) {
    BuildTarget(ChosenTexts);
    return StrContains(FTarget, FSearchKey);
}

} // namespace glossary
