#include "text/FoldedText.h"

#include "text/TextRoutines.h"

#include <algorithm>

namespace glossary {

FoldedText::FoldedText(const QString& Original, const LetterRules& Letters) {
    m_folded.reserve(Original.size() + 8);
    m_foldedToOriginal.reserve(static_cast<std::size_t>(Original.size()) + 8);
    m_originalToFolded.reserve(static_cast<std::size_t>(Original.size()) + 1);
    for (qsizetype i = 0; i < Original.size(); ++i) {
        m_originalToFolded.push_back(m_folded.size());
        AppendFolded(m_folded, Original.at(i), Letters);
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
    if (FoldedLength <= 0 || FoldedStart < 0 || FoldedStart >= foldedLength) {
        const qsizetype at = FoldedStart < foldedLength && FoldedStart >= 0
                                 ? m_foldedToOriginal[static_cast<std::size_t>(FoldedStart)]
                                 : originalLength;
        return {at, at};
    }
    const qsizetype lastFolded = std::min(FoldedStart + FoldedLength, foldedLength) - 1;
    return {m_foldedToOriginal[static_cast<std::size_t>(FoldedStart)],
            m_foldedToOriginal[static_cast<std::size_t>(lastFolded)] + 1};
}

} // namespace glossary
