/*
 * Folds a term down to a plain letter for its group, and to an accentless lower-case text for its
 * place within that group.
 */
#include "DictionaryOrder.h"

#include "text/TextRoutines.h"

namespace glossary::tool {

std::optional<char16_t> letterGroupOf(const QString& term, const LetterRules& letters) {
    const QString folded = FoldAccents(term, letters);
    if (folded.isEmpty()) {
        return std::nullopt;
    }
    char16_t first = folded.front().unicode();
    if (first >= u'A' && first <= u'Z') {
        first = static_cast<char16_t>(first - u'A' + u'a');
    }
    if (first < u'a' || first > u'z') {
        return std::nullopt;
    }
    return first;
}

QString dictionarySortKey(const QString& term) {
    QString key = term.normalized(QString::NormalizationForm_D);
    // Works only on decomposed text: é is by now e plus U+0301, and ǽ has become æ plus an accent,
    // so the next line still finds it.
    key.removeIf([](QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; });
    key.replace(QChar(0x00E6), QLatin1String("ae"));
    key.replace(QChar(0x0153), QLatin1String("oe"));
    key.replace(QChar(0x00DF), QLatin1String("ss"));
    return key.toLower();
}

} // namespace glossary::tool
