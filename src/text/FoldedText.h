#pragma once

#include "text/LetterRules.h"

#include <QString>
#include <vector>

namespace glossary {

// A text folded by the accent-folding table, together with the way between positions in
// the folded text and in the original. Folding "æ" and "œ" gives two letters for one, so
// (and "ß" in German) the positions drift apart after them; a mark found in the folded text
// must still land on the original characters it was found in.
class FoldedText {
public:
    explicit FoldedText(const QString& original, const LetterRules& letters = LetterRules::basic());

    const QString& text() const { return m_folded; }

    // The folded position where the original character at OriginalPosition begins
    // (0 to the original's length; beyond it, the folded text's length).
    qsizetype foldedPosition(qsizetype originalPosition) const;

    // The original characters a folded span was made from: [first, end) in the original.
    struct Span {
        qsizetype first;
        qsizetype end;
    };
    Span originalSpan(qsizetype foldedStart, qsizetype foldedLength) const;

private:
    QString m_folded;
    std::vector<qsizetype> m_foldedToOriginal; // one per folded character
    std::vector<qsizetype> m_originalToFolded; // one per original character, and one past
};

} // namespace glossary
