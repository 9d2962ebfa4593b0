#pragma once

#include "dictionary/DictionaryStore.h"
#include "edition/EditionConstants.h"
#include "search/SearchOptions.h"
#include "search/TextDecipherer.h"

#include <vector>

namespace glossary {

// What every search and browsing step reads: the filled store, the edition's constants and
// the decipherment of stored texts. Borrowed, not owned: the store and constants live as
// long as the window (or the tool run) that built them.
struct GlossarySource {
    const DictionaryStore& store;
    const EditionConstants& constants;
    TextDecipherer decipher;
};

// The lists one display order works on: the display list with its first-letter table, and
// the partner list in which each display entry's LanguageB() points at its translation.
struct DisplayLists {
    const std::vector<TDictionaryEntry>& display;
    const std::vector<TDictionaryEntry>& partner;
    const std::vector<TFirstLetterPosition>& firstLetters;
    int firstLetterCount;
};

DisplayLists displayListsOf(const DictionaryStore& store, DisplayOrder order);

// The entries a walk of Lists covers: the store's count, never more than the list holds.
int listedEntryCount(const GlossarySource& source, const DisplayLists& lists);

// True when an empty search box shows the whole glossary (EmptySearchMode is the
// ListAllMarker); false in letter editions, where it shows one letter group.
bool isWholeListEdition(const EditionConstants& constants);

} // namespace glossary
