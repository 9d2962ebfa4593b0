#pragma once

#include "text/AccentFoldingTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glossary {

// The letters of an edition's languages: which characters "Ignore accents" folds, and into
// what. Every edition folds the 29 rows of AccentFoldingTable, which is all an Italian or an
// English reader expects; German, French and Spanish add the letters their readers take for
// accented forms of a to z, capitals included (ä → a, ß → ss, œ → oe, ñ → n). Every
// replacement is made of the letters a to z and A to Z, so no folded text folds further and
// the order of the rows does not change the outcome.
class LetterRules {
public:
    // The folding of AccentFoldingTable alone: the Italian and English letters.
    static const LetterRules& basic();

    // The folding of an edition whose dictionary languages have these BCP 47 tags ("de",
    // "de-AT"): the basic table and the letters each language adds. A language without rules
    // of its own adds nothing; KnowsLanguage tells such tags apart.
    static const LetterRules& forLanguages(QStringView lang1Tag, QStringView lang2Tag);

    // Whether the tag's primary language is one whose letters these rules know.
    static bool knowsLanguage(QStringView tag);

    // The primary language subtags that have rules ("it", "en", "de", "fr", "es").
    static QStringList knownLanguages();

    // The replacement of one character, or nothing when it stays as it is.
    std::optional<std::u16string_view> foldingOf(char16_t character) const;

    // Whether a character at this code can fold at all: a quick pass over plain text.
    static bool mayFold(char16_t character) { return character >= FirstFoldableCode; }

private:
    static constexpr char16_t FirstFoldableCode = 0x00C0;
    static constexpr char16_t EndOfTableCode = 0x0180; // Latin-1 and Latin Extended-A

    explicit LetterRules(std::span<const std::span<const AccentFolding>> rowSets);
    void add(const AccentFolding& row);

    // Replacements for U+00C0 to U+017F (empty where the character stays), and the few rows
    // beyond them.
    std::array<std::u16string_view, EndOfTableCode - FirstFoldableCode> m_table{};
    std::vector<AccentFolding> m_beyondTable;
};

// The replacement of one character by the letter rules, or nothing when it stays.
inline std::optional<std::u16string_view>
accentFoldingOf(char16_t character, const LetterRules& letters = LetterRules::basic()) {
    return letters.foldingOf(character);
}

} // namespace glossary
