#include "search/EntryTexts.h"

#include "search/ResultRow.h"

#include <cstddef>

namespace glossary {

namespace {

// Edition data is checked when it is read; an index outside its list still yields no text
// rather than a read beyond the list.
template <typename T> const T* ElementAt(const std::vector<T>& List, int Index) {
    return Index >= 0 && static_cast<std::size_t>(Index) < List.size()
               ? &List[static_cast<std::size_t>(Index)]
               : nullptr;
}

const QString& EmptyText() {
    static const QString empty;
    return empty;
}

} // namespace

EntryTexts::EntryTexts(const GlossarySource& Source, const DisplayLists& Lists, int DisplayIndex)
    : FSource(Source), FEntry(Lists.Display[static_cast<std::size_t>(DisplayIndex)]),
      FPartner(Source.Constants.LanguageCount == 2 ? ElementAt(Lists.Partner, FEntry.LanguageB())
                                                   : nullptr) {}

const QString& EntryTexts::Deciphered(std::optional<QString>& Slot, const QString* StoredText) {
    if (!Slot) {
        Slot = StoredText != nullptr ? FSource.Decipher(*StoredText) : QString();
    }
    return *Slot;
}

const QString& EntryTexts::Term() {
    return Deciphered(FTerm, &FEntry.LanguageA());
}

const QString& EntryTexts::PartnerTerm() {
    if (FPartner == nullptr) {
        return EmptyText();
    }
    return Deciphered(FPartnerTerm, &FPartner->LanguageA());
}

const QString& EntryTexts::Notes() {
    if (!FNotes) {
        FNotes = NotesOf(FSource, FEntry.ID());
    }
    return *FNotes;
}

QString NotesOf(const GlossarySource& Source, int PairID) {
    const QString* stored = ElementAt(Source.Store.arrNotes, PairID);
    return stored != nullptr ? Source.Decipher(*stored) : QString();
}

ResultRow RowOf(EntryTexts& Texts) {
    return {Texts.Term(), Texts.PartnerTerm(), Texts.PairID()};
}

} // namespace glossary
