/*
 * Builds an Edition from an arranged glossary by storing its texts and making records that view
 * them. The constructor works in stages: it stores the terms and notes, fills the vectors of
 * entries, notes and first letters, then hands these to m_edition with the constants and interface
 * settings. The views rely on this object's storage, so its vectors stay unchanged once the
 * constructor ends.
 */
#include "PlainEdition.h"

#include "StoredTextMaker.h"

namespace glossary::tool {

namespace {

std::vector<EditionFirstLetterRecord>
firstLetterRecordsOf(const std::vector<ArrangedFirstLetter>& table) {
    std::vector<EditionFirstLetterRecord> records;
    records.reserve(table.size());
    for (const ArrangedFirstLetter& group : table) {
        records.push_back({group.letter, group.indexPosition});
    }
    return records;
}

} // namespace

PlainEdition::PlainEdition(const EditionSource& source) {
    const ArrangedGlossary& glossary = source.glossary;
    const StoredTextMaker plain{EditionKey()};
    // Reserved up front: the records hold views of these texts.
    m_storedTexts.reserve(glossary.lang1Entries.size() + glossary.lang2Entries.size() +
                          glossary.notes.size());
    const auto storedForm = [&](const QString& text) {
        // Runs once for each term of both languages and each notes text, which is exactly the
        // count reserved: 2 + 2 entries and 1 notes text give 5.
        const QString& stored = m_storedTexts.emplace_back(plain.storedFormOf(text));
        return std::u16string_view(reinterpret_cast<const char16_t*>(stored.utf16()),
                                   static_cast<std::size_t>(stored.size()));
    };
    const auto recordsOf = [&](const std::vector<ArrangedEntry>& entries) {
        std::vector<EditionEntryRecord> records;
        records.reserve(entries.size());
        // The order is kept and partnerIndex is copied unchanged, so record i stands for arranged
        // entry i.
        for (const ArrangedEntry& entry : entries) {
            records.push_back(
                {storedForm(entry.term), entry.partnerIndex, entry.letter, entry.pairId});
        }
        return records;
    };
    m_lang1Entries = recordsOf(glossary.lang1Entries);
    m_lang2Entries = recordsOf(glossary.lang2Entries);
    for (const QString& notes : glossary.notes) {
        m_notes.push_back(storedForm(notes));
    }
    m_lang1FirstLetters = firstLetterRecordsOf(glossary.lang1FirstLetters);
    m_lang2FirstLetters = firstLetterRecordsOf(glossary.lang2FirstLetters);

    // Comes after the last push_back, as a vector that grows can move its elements.
    m_edition.constants = source.settings.constants;
    m_edition.interfaceA = source.settings.interfaceA;
    m_edition.interfaceB = source.settings.interfaceB;
    m_edition.lang1Entries = m_lang1Entries;
    m_edition.lang2Entries = m_lang2Entries;
    m_edition.notes = m_notes;
    m_edition.lang1FirstLetters = m_lang1FirstLetters;
    m_edition.lang2FirstLetters = m_lang2FirstLetters;
}

} // namespace glossary::tool
