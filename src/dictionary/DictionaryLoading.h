#pragma once

#include "dictionary/DictionaryEntry.h"
#include "dictionary/DictionaryStore.h"
#include "dictionary/FirstLetterPosition.h"
#include "edition/Edition.h"

#include <QString>
#include <vector>

namespace glossary {

// Filling the dictionary store from a compiled-in edition, in the order start-up runs them:
// GetDictionarySizes; size the entry lists and the notes to iEntryCount; LoadDictionaryData;
// size the two first-letter tables; LoadLang1FirstLetters; LoadLang2FirstLetters.
//
// Texts are not copied: the entries refer to the edition's static data, which lives as long
// as the program.

// The number of pairs and of letter groups in each language list.
void GetDictionarySizes(const Edition& edition, int& iEntryCount, int& iLang1FLCount,
                        int& iLang2FLCount);

// Fills both entry lists and the notes (by pair ID), writing each slot at its fixed index.
// Lists shorter than the edition are grown first rather than written past their end.
void LoadDictionaryData(const Edition& edition, std::vector<TDictionaryEntry>& arrLang1Entries,
                        std::vector<TDictionaryEntry>& arrLang2Entries,
                        std::vector<QString>& arrNotes);

void LoadLang1FirstLetters(const Edition& edition,
                           std::vector<TFirstLetterPosition>& arrLang1FirstLetters);
void LoadLang2FirstLetters(const Edition& edition,
                           std::vector<TFirstLetterPosition>& arrLang2FirstLetters);

// The whole store, built by the steps above in their order.
DictionaryStore loadDictionaryStore(const Edition& edition);

} // namespace glossary
