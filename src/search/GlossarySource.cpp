/*
 * Picks the store's lists for a display order and answers basic questions about the edition and
 * the entry count. The lists are references into the store, so they are valid only while it lives;
 * the two orders swap display and partner.
 */
#include "search/GlossarySource.h"

#include <algorithm>

namespace glossary {

DisplayLists displayListsOf(const DictionaryStore& store, DisplayOrder order) {
    if (order == DisplayOrder::Lang1First) {
        return {store.arrLang1Entries, store.arrLang2Entries, store.arrLang1FirstLetters,
                store.iLang1FLCount};
    }
    return {store.arrLang2Entries, store.arrLang1Entries, store.arrLang2FirstLetters,
            store.iLang2FLCount};
}

bool isWholeListEdition(const EditionConstants& constants) {
    return constants.EmptySearchMode == constants.ListAllMarker;
}

int listedEntryCount(const GlossarySource& source, const DisplayLists& lists) {
    return std::clamp(source.store.iEntryCount, 0, static_cast<int>(lists.display.size()));
}

} // namespace glossary
