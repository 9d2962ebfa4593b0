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

QString SearchKeyOf(const QString& SearchText, const MatchRules& Rules,
                    const LocaleLowerCase& LowerCase) {
    QString key = Rules.WholeWordsOnly ? u' ' + SearchText + u' ' : SearchText;
    if (!Rules.CaseSensitive) {
        LowerCase.Apply(key);
    }
    if (Rules.IgnoreAccents) {
        key = FoldAccents(key, Rules.letters());
    }
    return key;
}

void BuildTargetText(std::span<const QStringView> ChosenTexts, const MatchRules& Rules,
                     const LocaleLowerCase& LowerCase, QString& Target) {
    Target.resize(0); // keeps the buffer's capacity
    for (const QStringView text : ChosenTexts) {
        Target.append(u' ');
        Target.append(text);
        Target.append(u' ');
    }
    if (Rules.WholeWordsOnly) {
        TurnBoundariesIntoSpaces(Target);
    }
    if (!Rules.CaseSensitive) {
        LowerCase.Apply(Target);
    }
    if (Rules.IgnoreAccents) {
        FoldAccentsInPlace(Target, Rules.letters());
    }
}

TextMatcher::TextMatcher(const QString& SearchText, const MatchRules& Rules, const QLocale& Locale)
    : FRules(Rules), FLowerCase(Locale), FSearchKey(SearchKeyOf(SearchText, FRules, FLowerCase)) {}

bool TextMatcher::Matches(std::span<const QStringView> ChosenTexts) {
    BuildTargetText(ChosenTexts, FRules, FLowerCase, FTarget);
    return StrContains(FTarget, FSearchKey);
}

} // namespace glossary
