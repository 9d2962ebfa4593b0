#pragma once

#include "dictionary/DictionaryEntry.h"
#include "dictionary/FirstLetterPosition.h"

#include <QString>
#include <vector>

namespace glossary {

// The glossary of the running edition: two cross-linked language lists in display order,
// their first-letter tables and the notes by pair ID, all in stored form. Filled once at
// start-up and read-only afterwards.
struct DictionaryStore {
    int iEntryCount = 0;
    int iLang1FLCount = 0;
    int iLang2FLCount = 0;
    std::vector<TDictionaryEntry> arrLang1Entries;
    std::vector<TDictionaryEntry> arrLang2Entries;
    std::vector<TFirstLetterPosition> arrLang1FirstLetters;
    std::vector<TFirstLetterPosition> arrLang2FirstLetters;
    std::vector<QString> arrNotes;
};

} // namespace glossary
