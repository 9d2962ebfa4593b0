/*
 * Gives the readable texts of one dictionary entry, deciphering each on first request and keeping
 * it for later ones. The entry and its partner are looked up when the object is built, while the
 * texts wait until a caller asks. Building a row asks for both terms, so it costs at most two
 * decipherments.
 */
#include "search/EntryTexts.h"

#include "search/ResultRow.h"

#include <cstddef>

namespace glossary {

namespace {

// Edition data is checked when it is read; an index outside its list still yields no text
// rather than a read beyond the list.
template <typename T> const T* elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

const QString& emptyText() {
    static const QString Empty;
    return Empty;
}

} // namespace

// displayIndex is used unchecked and must lie inside the display list. References to the source
// and the entry are kept, so both must outlive this object.
EntryTexts::EntryTexts(const GlossarySource& source, const DisplayLists& lists, int displayIndex)
    : m_source(source), m_entry(lists.display[static_cast<std::size_t>(displayIndex)]),
      m_partner(source.constants.LanguageCount == 2 ? elementAt(lists.partner, m_entry.LanguageB())
                                                    : nullptr) {}

const QString& EntryTexts::deciphered(std::optional<QString>& slot, const QString* storedText) {
    // The test is whether the slot is filled, not what it holds, so an empty text is kept like any
    // other.
    if (!slot) {
        slot = storedText != nullptr ? m_source.decipher(*storedText) : QString();
    }
    return *slot;
}

const QString& EntryTexts::term() {
    return deciphered(m_term, &m_entry.LanguageA());
}

const QString& EntryTexts::partnerTerm() {
    if (m_partner == nullptr) {
        return emptyText();
    }
    return deciphered(m_partnerTerm, &m_partner->LanguageA());
}

const QString& EntryTexts::notes() {
    if (!m_notes) {
        m_notes = notesOf(m_source, m_entry.ID());
    }
    return *m_notes;
}

QString notesOf(const GlossarySource& source, int pairId) {
    const QString* stored = elementAt(source.store.arrNotes, pairId);
    return stored != nullptr ? source.decipher(*stored) : QString();
}

ResultRow rowOf(EntryTexts& texts) {
    return {texts.term(), texts.partnerTerm(), texts.pairId()};
}

} // namespace glossary
