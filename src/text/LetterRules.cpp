#include "text/LetterRules.h"

#include <QChar>
#include <algorithm>
#include <cstddef>

namespace glossary {

namespace {

// German: the umlauts as their base letters, and the sharp s as "ss", the spelling it takes
// wherever it cannot be written.
constexpr std::array<AccentFolding, 8> GermanLetters{{
    {u'\u00E4', u"a"},
    {u'\u00F6', u"o"},
    {u'\u00FC', u"u"},
    {u'\u00DF', u"ss"},
    {u'\u00C4', u"A"},
    {u'\u00D6', u"O"},
    {u'\u00DC', u"U"},
    {u'\u1E9E', u"SS"},
}};

// French: every accent and the two ligatures, small and capital.
constexpr std::array<AccentFolding, 32> FrenchLetters{{
    {u'\u00E9', u"e"}, {u'\u00E8', u"e"}, {u'\u00EA', u"e"},  {u'\u00EB', u"e"},
    {u'\u00E0', u"a"}, {u'\u00E2', u"a"}, {u'\u00EE', u"i"},  {u'\u00EF', u"i"},
    {u'\u00F4', u"o"}, {u'\u00FB', u"u"}, {u'\u00F9', u"u"},  {u'\u00FC', u"u"},
    {u'\u00FF', u"y"}, {u'\u00E7', u"c"}, {u'\u0153', u"oe"}, {u'\u00E6', u"ae"},
    {u'\u00C9', u"E"}, {u'\u00C8', u"E"}, {u'\u00CA', u"E"},  {u'\u00CB', u"E"},
    {u'\u00C0', u"A"}, {u'\u00C2', u"A"}, {u'\u00CE', u"I"},  {u'\u00CF', u"I"},
    {u'\u00D4', u"O"}, {u'\u00DB', u"U"}, {u'\u00D9', u"U"},  {u'\u00DC', u"U"},
    {u'\u0178', u"Y"}, {u'\u00C7', u"C"}, {u'\u0152', u"OE"}, {u'\u00C6', u"AE"},
}};

// Spanish folds the eñe too: a reader who types "n" for it expects to find the word.
constexpr std::array<AccentFolding, 14> SpanishLetters{{
    {u'\u00E1', u"a"},
    {u'\u00E9', u"e"},
    {u'\u00ED', u"i"},
    {u'\u00F3', u"o"},
    {u'\u00FA', u"u"},
    {u'\u00FC', u"u"},
    {u'\u00F1', u"n"},
    {u'\u00C1', u"A"},
    {u'\u00C9', u"E"},
    {u'\u00CD', u"I"},
    {u'\u00D3', u"O"},
    {u'\u00DA', u"U"},
    {u'\u00DC', u"U"},
    {u'\u00D1', u"N"},
}};

struct LanguageLetters {
    QStringView primaryTag;
    std::span<const AccentFolding> added;
};

// Italian and English add nothing to the basic table: it was made for them.
const std::array<LanguageLetters, 5> Languages{{
    {u"it", {}},
    {u"en", {}},
    {u"de", GermanLetters},
    {u"fr", FrenchLetters},
    {u"es", SpanishLetters},
}};

QString primaryTagOf(QStringView tag) {
    const qsizetype end = tag.indexOf(u'-');
    return (end < 0 ? tag : tag.first(end)).toString().toLower();
}

// The tag's language in Languages, or Languages.end() when its letters are not known.
auto findLanguage(QStringView tag) {
    const QString primary = primaryTagOf(tag);
    return std::find_if(Languages.begin(), Languages.end(),
                        [&](const LanguageLetters& l) { return l.primaryTag == primary; });
}

// The index in Languages, or that of a language adding nothing when the tag is unknown.
std::size_t languageIndexOf(QStringView tag) {
    const auto found = findLanguage(tag);
    return found == Languages.end() ? 0 : static_cast<std::size_t>(found - Languages.begin());
}

} // namespace

LetterRules::LetterRules(std::span<const std::span<const AccentFolding>> rowSets) {
    for (const std::span<const AccentFolding> rows : rowSets) {
        for (const AccentFolding& row : rows) {
            add(row);
        }
    }
}

// The first row for a character wins; the languages agree on every character they share.
void LetterRules::add(const AccentFolding& row) {
    if (foldingOf(row.character)) {
        return;
    }
    if (row.character >= FirstFoldableCode && row.character < EndOfTableCode) {
        m_table[row.character - FirstFoldableCode] = row.replacement;
    } else {
        m_beyondTable.push_back(row);
    }
}

const LetterRules& LetterRules::basic() {
    static const std::array<std::span<const AccentFolding>, 1> RowSets{AccentFoldingTable};
    static const LetterRules Rules(RowSets);
    return Rules;
}

const LetterRules& LetterRules::forLanguages(QStringView lang1Tag, QStringView lang2Tag) {
    // Every pair of known languages, made once: a search asks for them at every step.
    static const std::vector<LetterRules> Pairs = [] {
        std::vector<LetterRules> all;
        all.reserve(Languages.size() * Languages.size());
        for (const LanguageLetters& first : Languages) {
            for (const LanguageLetters& second : Languages) {
                const std::array<std::span<const AccentFolding>, 3> rowSets{
                    AccentFoldingTable, first.added, second.added};
                all.push_back(LetterRules(rowSets));
            }
        }
        return all;
    }();
    return Pairs[languageIndexOf(lang1Tag) * Languages.size() + languageIndexOf(lang2Tag)];
}

bool LetterRules::knowsLanguage(QStringView tag) {
    return findLanguage(tag) != Languages.end();
}

QStringList LetterRules::knownLanguages() {
    QStringList tags;
    for (const LanguageLetters& language : Languages) {
        tags.append(language.primaryTag.toString());
    }
    return tags;
}

std::optional<std::u16string_view> LetterRules::foldingOf(char16_t character) const {
    if (character < FirstFoldableCode) {
        return std::nullopt;
    }
    if (character < EndOfTableCode) {
        const std::u16string_view replacement = m_table[character - FirstFoldableCode];
        return replacement.empty() ? std::nullopt : std::optional<std::u16string_view>(replacement);
    }
    for (const AccentFolding& row : m_beyondTable) {
        if (row.character == character) {
            return row.replacement;
        }
    }
    return std::nullopt;
}

} // namespace glossary
