#include "text/TextMatcher.h"

#include "text/TextRoutines.h"

namespace glossary {

namespace {

// With whole words the only word boundaries besides spaces are "-", "_" and ", ": all three
// become one space. One pass gives the same text as the three replacements in turn, since a
// "-" or "_" turned into a space can complete a ", ".
void turnBoundariesIntoSpaces(QString& target) {
    qsizetype written = 0;
    const qsizetype size = target.size();
    const auto boundaryAware = [&target](qsizetype i) {
        const QChar c = target.at(i);
        return c == u'-' || c == u'_' ? QChar(u' ') : c;
    };
    for (qsizetype read = 0; read < size; ++read) {
        const QChar c = boundaryAware(read);
        if (c == u',' && read + 1 < size && boundaryAware(read + 1) == u' ') {
            target[written++] = QChar(u' ');
            ++read;
        } else {
            target[written++] = c;
        }
    }
    target.resize(written);
}

} // namespace

QString searchKeyOf(const QString& searchText, const MatchRules& rules,
                    const LocaleLowerCase& lowerCase) {
    QString key = rules.wholeWordsOnly ? u' ' + searchText + u' ' : searchText;
    if (!rules.caseSensitive) {
        lowerCase.apply(key);
    }
    if (rules.ignoreAccents) {
        key = FoldAccents(key, rules.letters());
    }
    return key;
}

void buildTargetText(std::span<const QStringView> chosenTexts, const MatchRules& rules,
                     const LocaleLowerCase& lowerCase, QString& target) {
    target.resize(0); // keeps the buffer's capacity
    for (const QStringView text : chosenTexts) {
        target.append(u' ');
        target.append(text);
        target.append(u' ');
    }
    if (rules.wholeWordsOnly) {
        turnBoundariesIntoSpaces(target);
    }
    if (!rules.caseSensitive) {
        lowerCase.apply(target);
    }
    if (rules.ignoreAccents) {
        foldAccentsInPlace(target, rules.letters());
    }
}

TextMatcher::TextMatcher(const QString& searchText, const MatchRules& rules, const QLocale& locale)
    : m_rules(rules), m_lowerCase(locale),
      m_searchKey(searchKeyOf(searchText, m_rules, m_lowerCase)) {}

bool TextMatcher::matches(std::span<const QStringView> chosenTexts) {
    buildTargetText(chosenTexts, m_rules, m_lowerCase, m_target);
    return StrContains(m_target, m_searchKey);
}

} // namespace glossary
