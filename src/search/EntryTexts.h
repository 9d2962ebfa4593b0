#pragma once

#include "search/GlossarySource.h"
#include "search/ResultRow.h"

#include <QString>
#include <optional>

namespace glossary {

// The texts of one display-list entry, each deciphered the first time it is asked for and at
// most once, so that a search deciphers only what the options and a match need.
class EntryTexts {
public:
    EntryTexts(const GlossarySource& source, const DisplayLists& lists, int displayIndex);

    int pairId() const { return m_entry.ID(); }
    const QString& term();
    // The partner's term; the empty text in one-language editions.
    const QString& partnerTerm();
    const QString& notes();

    const QString& lang1Term(DisplayOrder order) {
        return order == DisplayOrder::Lang1First ? term() : partnerTerm();
    }
    const QString& lang2Term(DisplayOrder order) {
        return order == DisplayOrder::Lang1First ? partnerTerm() : term();
    }

private:
    const QString& deciphered(std::optional<QString>& slot, const QString* storedText);

    const GlossarySource& m_source;
    const TDictionaryEntry& m_entry;
    const TDictionaryEntry* m_partner;
    std::optional<QString> m_term;
    std::optional<QString> m_partnerTerm;
    std::optional<QString> m_notes;
};

// The deciphered notes of a pair; the empty text for a pair ID without notes.
QString notesOf(const GlossarySource& source, int pairId);

// The results-list row of an entry: its term and, with two languages, the
// partner's term.
ResultRow rowOf(EntryTexts& texts);

} // namespace glossary
