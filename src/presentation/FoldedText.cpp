/*
 * Copies a text with its letters folded and keeps position maps both ways, because a folding may
 * differ in length from its letter. The constructor fills the copy and both maps in one pass; the
 * lookups then take a position into the copy and a span of the copy back to the original.
 */
#include "presentation/FoldedText.h"

#include "text/AccentFoldingTable.h"

#include <algorithm>
#include <optional>

namespace glossary {

FoldedText::FoldedText(const QString& Original) {
    m_folded.reserve(Original.size() + 8);
    m_foldedToOriginal.reserve(static_cast<std::size_t>(Original.size()) + 8);
    m_originalToFolded.reserve(static_cast<std::size_t>(Original.size()) + 1);
    for (qsizetype i = 0; i < Original.size(); ++i) {
        m_originalToFolded.push_back(m_folded.size());
        const QChar c = Original.at(i);
        const std::optional<std::u16string_view> replacement = AccentFoldingOf(c.unicode());
        if (replacement) {
            m_folded.append(QStringView(*replacement));
        } else {
            m_folded.append(c);
        }
        // Only the new entries get i: if the middle of three letters folds to two characters, this
        // map becomes 0, 1, 1, 2 and the other 0, 1, 3, 4.
        m_foldedToOriginal.resize(static_cast<std::size_t>(m_folded.size()), i);
    }
    m_originalToFolded.push_back(m_folded.size());
}

qsizetype FoldedText::FoldedPosition(qsizetype OriginalPosition) const {
    const auto last = static_cast<qsizetype>(m_originalToFolded.size()) - 1;
    return m_originalToFolded[static_cast<std::size_t>(
        std::clamp<qsizetype>(OriginalPosition, 0, last))];
}

FoldedText::Span FoldedText::OriginalSpan(qsizetype FoldedStart, qsizetype FoldedLength) const {
    const auto originalLength = static_cast<qsizetype>(m_originalToFolded.size()) - 1;
    const auto foldedLength = m_folded.size();
    // An empty span or a start outside the copy gives an empty result.
    if (FoldedLength <= 0 || FoldedStart < 0 || FoldedStart >= foldedLength) {
        const qsizetype at = FoldedStart < foldedLength && FoldedStart >= 0
                                 ? m_foldedToOriginal[static_cast<std::size_t>(FoldedStart)]
                                 : originalLength;
        return {at, at};
    }
    // The end comes from the last folded character covered, so half of a two-character folding
    // still takes its whole letter.
    const qsizetype lastFolded = std::min(FoldedStart + FoldedLength, foldedLength) - 1;
    return {m_foldedToOriginal[static_cast<std::size_t>(FoldedStart)],
            m_foldedToOriginal[static_cast<std::size_t>(lastFolded)] + 1};
}

} // namespace glossary
