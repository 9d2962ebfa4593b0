/*
 * Folds a text one UTF-16 unit at a time and records the matching positions in both directions, so
 * that a span found in the folded text can be traced back to the original.
 */
#include "text/FoldedText.h"

#include "text/TextRoutines.h"

#include <algorithm>

namespace glossary {

FoldedText::FoldedText(const QString& original, const LetterRules& letters) {
    m_folded.reserve(original.size() + 8);
    m_foldedToOriginal.reserve(static_cast<std::size_t>(original.size()) + 8);
    m_originalToFolded.reserve(static_cast<std::size_t>(original.size()) + 1);
    for (qsizetype i = 0; i < original.size(); ++i) {
        m_originalToFolded.push_back(m_folded.size());
        appendFolded(m_folded, original.at(i), letters);
        // Every unit just appended points back to i: "æb" folds to "aeb", giving 0, 0, 1 here and
        // 0, 2, 3 in m_originalToFolded.
        m_foldedToOriginal.resize(static_cast<std::size_t>(m_folded.size()), i);
    }
    // The entry past the end keeps the vector filled even for an empty text, which the clamp in
    // foldedPosition relies on.
    m_originalToFolded.push_back(m_folded.size());
}

qsizetype FoldedText::foldedPosition(qsizetype originalPosition) const {
    const auto last = static_cast<qsizetype>(m_originalToFolded.size()) - 1;
    return m_originalToFolded[static_cast<std::size_t>(
        std::clamp<qsizetype>(originalPosition, 0, last))];
}

FoldedText::Span FoldedText::originalSpan(qsizetype foldedStart, qsizetype foldedLength) const {
    const auto originalLength = static_cast<qsizetype>(m_originalToFolded.size()) - 1;
    const auto foldedSize = m_folded.size();
    if (foldedLength <= 0 || foldedStart < 0 || foldedStart >= foldedSize) {
        const qsizetype at = foldedStart < foldedSize && foldedStart >= 0
                                 ? m_foldedToOriginal[static_cast<std::size_t>(foldedStart)]
                                 : originalLength;
        return {at, at};
    }
    const qsizetype lastFolded = std::min(foldedStart + foldedLength, foldedSize) - 1;
    // Half a ligature yields the whole original character: in "æb", folded start 1 with length 1
    // gives [0, 1).
    return {m_foldedToOriginal[static_cast<std::size_t>(foldedStart)],
            m_foldedToOriginal[static_cast<std::size_t>(lastFolded)] + 1};
}

} // namespace glossary
