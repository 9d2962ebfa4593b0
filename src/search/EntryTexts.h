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
    EntryTexts(const GlossarySource& Source, const DisplayLists& Lists, int DisplayIndex);

    int PairID() const { return FEntry.ID(); }
    const QString& Term();
    // The partner's term; the empty text in one-language editions.
    const QString& PartnerTerm();
    const QString& Notes();

    const QString& Lang1Term(DisplayOrder Order) {
        return Order == DisplayOrder::Lang1First ? Term() : PartnerTerm();
    }
    const QString& Lang2Term(DisplayOrder Order) {
        return Order == DisplayOrder::Lang1First ? PartnerTerm() : Term();
    }

private:
    const QString& Deciphered(std::optional<QString>& Slot, const QString* StoredText);

    const GlossarySource& FSource;
    const TDictionaryEntry& FEntry;
    const TDictionaryEntry* FPartner;
    std::optional<QString> FTerm;
    std::optional<QString> FPartnerTerm;
    std::optional<QString> FNotes;
};

// The deciphered notes of a pair; the empty text for a pair ID without notes.
QString NotesOf(const GlossarySource& Source, int PairID);

// The results-list row of an entry: its term and, with two languages, the
// partner's term.
ResultRow RowOf(EntryTexts& Texts);

} // namespace glossary
