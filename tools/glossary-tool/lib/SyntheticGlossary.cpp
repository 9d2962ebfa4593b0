/*
 * Derives invented term pairs, a key and the tab-separated text of such pairs. The helpers build a
 * term in layers from a seeded Draw: syllables form words, and words and link words are joined
 * until a length drawn beforehand is reached. They share one engine, so adding, dropping or
 * reordering a draw changes the terms that follow.
 */
#include "SyntheticGlossary.h"

#include <array>
#include <random>
#include <string_view>

namespace glossary::tool {

namespace {

constexpr qsizetype ShortestTerm = 3;
constexpr qsizetype LongestTerm = 46;

// The standard distributions differ between libraries; reducing the engine's output by hand
// keeps an edition identical wherever it is generated.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : m_engine(seed) {}

    // Gives 0 to bound - 1, so bound must not be zero; each call uses up one engine number.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(m_engine() % bound); }
    bool oneIn(std::size_t chances) { return below(chances) == 0; }

    template <typename Table> auto from(const Table& table) {
        return table[below(std::size(table))];
    }

private:
    std::mt19937_64 m_engine;
};

struct LanguageSounds {
    std::u16string_view plainVowels;
    std::u16string_view accentedVowels;
    std::size_t accentOneIn;
    std::array<std::u16string_view, 6> linkWords;
};

constexpr std::array<std::u16string_view, 21> Onsets = {
    u"b", u"c", u"d", u"f",  u"g",  u"l",  u"m",  u"n",  u"p",  u"r", u"s",
    u"t", u"v", u"z", u"ch", u"gn", u"sc", u"tr", u"st", u"pr", u"qu"};
constexpr std::u16string_view FirstLetters = u"abcdefghijklmnopqrstuvwxyz";

constexpr LanguageSounds Italian{
    u"aeiou", u"àèéìòù", 9, {u"di", u"a", u"per", u"del", u"con", u"in"}};
constexpr LanguageSounds English{
    u"aeiouy", u"éèü", 60, {u"of", u"for", u"and", u"to", u"in", u"by"}};

QString syllable(Draw& draw, const LanguageSounds& sounds) {
    QString text;
    const std::u16string_view onset = draw.from(Onsets);
    text.append(QStringView(onset.data(), static_cast<qsizetype>(onset.size())));
    const std::u16string_view vowels =
        draw.oneIn(sounds.accentOneIn) ? sounds.accentedVowels : sounds.plainVowels;
    text.append(QChar(draw.from(vowels)));
    return text;
}

QString word(Draw& draw, const LanguageSounds& sounds, bool mayBeCapitalised) {
    QString text;
    const std::size_t syllables = 1 + draw.below(4);
    for (std::size_t count = 0; count < syllables; ++count) {
        text += syllable(draw, sounds);
    }
    // The flag is tested first, so a term's first word, which passes false, uses no draw here.
    if (mayBeCapitalised && draw.oneIn(12)) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// Short terms are the most common, as in real glossaries: the sum of two draws leans the
// lengths towards the lower middle of the range.
qsizetype termLength(Draw& draw) {
    const std::size_t span = static_cast<std::size_t>(LongestTerm - ShortestTerm);
    const std::size_t halfSpan = span / 2;
    // The span is 43 and halfSpan 21, so the draws give 0 to 21 and 0 to 22: the sum stays within
    // 0 to 43 and the length within 3 to 46.
    const std::size_t lean = draw.below(halfSpan + 1) + draw.below(span - halfSpan + 1);
    return ShortestTerm + static_cast<qsizetype>(lean <= span ? lean : span);
}

QString term(Draw& draw, const LanguageSounds& sounds) {
    const qsizetype length = termLength(draw);
    QString text(QChar(draw.from(FirstLetters)));
    // A consonant gets a vowel before the first word's onset: "b" and "ca" become something like
    // "beca", not "bca".
    if (sounds.plainVowels.find(text.front().unicode()) == std::u16string_view::npos) {
        text += QChar(draw.from(sounds.plainVowels));
    }
    text += word(draw, sounds, false);
    while (text.size() < length) {
        text += u' ';
        if (draw.oneIn(3)) {
            const std::u16string_view link = draw.from(sounds.linkWords);
            text.append(QStringView(link.data(), static_cast<qsizetype>(link.size())));
            text += u' ';
        }
        text += word(draw, sounds, true);
    }
    // The loop leaves at least length characters, so the cut gives exactly length, possibly inside
    // a word. A cut just after a space, such as "baceto " at 7, has that space replaced by a
    // vowel, so that no term ends in a space.
    text.truncate(length);
    if (text.back() == u' ') {
        text.back() = QChar(draw.from(sounds.plainVowels));
    }
    return text;
}

} // namespace

std::vector<GlossaryRow> syntheticGlossaryRows(int pairCount, std::uint64_t seed) {
    Draw draw(seed);
    std::vector<GlossaryRow> rows;
    rows.reserve(static_cast<std::size_t>(pairCount));
    for (int pairId = 0; pairId < pairCount; ++pairId) {
        GlossaryRow row;
        row.line = pairId + 2;
        row.pairId = pairId;
        row.lang1 = term(draw, Italian);
        row.lang2 = term(draw, English);
        rows.push_back(std::move(row));
    }
    return rows;
}

SyntheticKey syntheticKeyFor(std::uint64_t seed) {
    constexpr std::u16string_view HexDigits = u"0123456789abcdef";
    constexpr std::u16string_view PrefixCharacters =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A different stream from the terms', so that the key does not echo the first term.
    Draw draw(seed ^ 0x9e3779b97f4a7c15ULL);
    // Both parts come from one engine in turn, so swapping the loops would change the derived
    // keys.
    SyntheticKey key;
    for (int digit = 0; digit < 20; ++digit) {
        key.editionKeyHex += QChar(draw.from(HexDigits));
    }
    for (int character = 0; character < 10; ++character) {
        key.passPhrasePrefix += QChar(draw.from(PrefixCharacters));
    }
    return key;
}

// Nothing is escaped, so a tab or line feed in a term would break the columns; the terms made
// above hold only letters and spaces.
QString glossaryTsvText(const std::vector<GlossaryRow>& rows) {
    QString text = QStringLiteral("id\tlang1\tlang2\tnotes\n");
    for (const GlossaryRow& row : rows) {
        text += QString::number(row.pairId) + u'\t' + row.lang1 + u'\t' + row.lang2 +
                QStringLiteral("\t\n");
    }
    return text;
}

} // namespace glossary::tool
