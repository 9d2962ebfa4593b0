/*
 * Builds the dictionary store from an edition's static records. loadDictionaryStore reads the
 * counts, sizes the lists and then has the loaders fill each slot at the index of its record,
 * which keeps partner indexes, first-letter positions and pair IDs valid as list positions. The
 * strings it stores only point at the edition's characters, so that data must outlive the store
 * and all copies of its texts.
 */
#include "dictionary/DictionaryLoading.h"

#include <span>
#include <string_view>

namespace glossary {

namespace {

// fromRawData copies nothing and needs no terminator; the length comes from the view.
QString wrapStaticText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

// Takes the letter by reference because the string points at that very character. Passing a local
// copy would leave the string dangling.
QString wrapStaticLetter(const char16_t& letter) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(&letter), 1);
}

// Only ever grows: a list that is already longer keeps its length, and its extra slots keep their
// old contents.
template <typename Slot> void growTo(std::vector<Slot>& list, std::size_t count) {
    if (list.size() < count) {
        list.resize(count);
    }
}

void loadEntries(std::span<const EditionEntryRecord> records,
                 std::vector<TDictionaryEntry>& entries) {
    growTo(entries, records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Must stay a reference into the span, since wrapStaticLetter keeps the address of
        // record.letter.
        const EditionEntryRecord& record = records[index];
        entries[index].SetValues(wrapStaticText(record.storedText), record.partnerIndex,
                                 wrapStaticLetter(record.letter), record.pairId);
    }
}

void loadFirstLetters(std::span<const EditionFirstLetterRecord> records,
                      std::vector<TFirstLetterPosition>& table) {
    growTo(table, records.size());
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        table[slot].SetValues(wrapStaticLetter(records[slot].letter), records[slot].indexPosition);
    }
}

} // namespace

void GetDictionarySizes(const Edition& edition, int& iEntryCount, int& iLang1FLCount,
                        int& iLang2FLCount) {
    // The count is taken from the first language's list alone; it serves for the second list and
    // the notes as well.
    iEntryCount = static_cast<int>(edition.lang1Entries.size());
    iLang1FLCount = static_cast<int>(edition.lang1FirstLetters.size());
    iLang2FLCount = static_cast<int>(edition.lang2FirstLetters.size());
}

void LoadDictionaryData(const Edition& edition, std::vector<TDictionaryEntry>& arrLang1Entries,
                        std::vector<TDictionaryEntry>& arrLang2Entries,
                        std::vector<QString>& arrNotes) {
    loadEntries(edition.lang1Entries, arrLang1Entries);
    loadEntries(edition.lang2Entries, arrLang2Entries);
    growTo(arrNotes, edition.notes.size());
    // The position in the notes is the pair ID, so notes must not be reordered or skipped.
    for (std::size_t pairId = 0; pairId < edition.notes.size(); ++pairId) {
        arrNotes[pairId] = wrapStaticText(edition.notes[pairId]);
    }
}

void LoadLang1FirstLetters(const Edition& edition,
                           std::vector<TFirstLetterPosition>& arrLang1FirstLetters) {
    loadFirstLetters(edition.lang1FirstLetters, arrLang1FirstLetters);
}

void LoadLang2FirstLetters(const Edition& edition,
                           std::vector<TFirstLetterPosition>& arrLang2FirstLetters) {
    loadFirstLetters(edition.lang2FirstLetters, arrLang2FirstLetters);
}

DictionaryStore loadDictionaryStore(const Edition& edition) {
    DictionaryStore store;
    GetDictionarySizes(edition, store.iEntryCount, store.iLang1FLCount, store.iLang2FLCount);
    const auto entryCount = static_cast<std::size_t>(store.iEntryCount);
    // Sizes the lists to the pair count; should the second list or the notes hold more records,
    // growTo lengthens them while loading.
    store.arrLang1Entries.resize(entryCount);
    store.arrLang2Entries.resize(entryCount);
    store.arrNotes.resize(entryCount);
    LoadDictionaryData(edition, store.arrLang1Entries, store.arrLang2Entries, store.arrNotes);
    store.arrLang1FirstLetters.resize(static_cast<std::size_t>(store.iLang1FLCount));
    store.arrLang2FirstLetters.resize(static_cast<std::size_t>(store.iLang2FLCount));
    LoadLang1FirstLetters(edition, store.arrLang1FirstLetters);
    LoadLang2FirstLetters(edition, store.arrLang2FirstLetters);
    return store;
}

} // namespace glossary
