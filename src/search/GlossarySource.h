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
    const DictionaryStore& Store;
    const EditionConstants& Constants;
    TextDecipherer Decipher;
};

// The lists one display order works on: the display list with its first-letter table, and
// the partner list in which each display entry's LanguageB() points at its translation.
struct DisplayLists {
    const std::vector<TDictionaryEntry>& Display;
    const std::vector<TDictionaryEntry>& Partner;
    const std::vector<TFirstLetterPosition>& FirstLetters;
    int FirstLetterCount;
};

DisplayLists DisplayListsOf(const DictionaryStore& Store, DisplayOrder Order);

// The entries a walk of Lists covers: the store's count, never more than the list holds.
int ListedEntryCount(const GlossarySource& Source, const DisplayLists& Lists);

// True when an empty search box shows the whole glossary (EmptySearchMode is the
// ListAllMarker); false in letter editions, where it shows one letter group.
bool IsWholeListEdition(const EditionConstants& Constants);

} // namespace glossary
