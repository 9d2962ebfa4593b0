#include "DictionaryOrder.h"

#include <array>
#include <utility>

namespace glossary::tool {

namespace {

// The program's accent-folding table, in its order; kept here until the program's text
// routines are shared.
const std::array<std::pair<char16_t, const char16_t*>, 29> accentFolding = {{
    {u'\u00C5', u"A"},  {u'\u00C0', u"A"}, {u'\u00E5', u"a"}, {u'\u00E2', u"a"},
    {u'\u00E1', u"a"},  {u'\u00E0', u"a"}, {u'\u00E3', u"a"}, {u'\u00E7', u"c"},
    {u'\u00C9', u"E"},  {u'\u00C8', u"E"}, {u'\u00E8', u"e"}, {u'\u00E9', u"e"},
    {u'\u00EA', u"e"},  {u'\u00EB', u"e"}, {u'\u00CE', u"I"}, {u'\u00EE', u"i"},
    {u'\u00EC', u"i"},  {u'\u00ED', u"i"}, {u'\u00EF', u"i"}, {u'\u00F1', u"n"},
    {u'\u00F4', u"o"},  {u'\u00F3', u"o"}, {u'\u00F6', u"o"}, {u'\u00D9', u"U"},
    {u'\u00F9', u"u"},  {u'\u00FB', u"u"}, {u'\u00E6', u"ae"}, {u'\u0153', u"oe"},
    {u'\u0161', u"s"},
}};

QString FoldAccents(QString text) {
    for (const auto& [accented, replacement] : accentFolding) {
        text.replace(QChar(accented), QString::fromUtf16(replacement));
    }
    return text;
}

} // namespace

std::optional<char16_t> LetterGroupOf(const QString& term) {
    const QString folded = FoldAccents(term);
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

QString DictionarySortKey(const QString& term) {
    QString key = term.normalized(QString::NormalizationForm_D);
    key.removeIf([](QChar c) { return c.unicode() >= 0x0300 && c.unicode() <= 0x036F; });
    key.replace(QChar(0x00E6), QLatin1String("ae"));
    key.replace(QChar(0x0153), QLatin1String("oe"));
    key.replace(QChar(0x00DF), QLatin1String("ss"));
    return key.toLower();
}

} // namespace glossary::tool
