#include "search/GlossarySource.h"

#include <algorithm>

namespace glossary {

DisplayLists DisplayListsOf(const DictionaryStore& Store, DisplayOrder Order) {
    if (Order == DisplayOrder::Lang1First) {
        return {Store.arrLang1Entries, Store.arrLang2Entries, Store.arrLang1FirstLetters,
                Store.iLang1FLCount};
    }
    return {Store.arrLang2Entries, Store.arrLang1Entries, Store.arrLang2FirstLetters,
            Store.iLang2FLCount};
}

bool IsWholeListEdition(const EditionConstants& Constants) {
    return Constants.EmptySearchMode == Constants.ListAllMarker;
}

int ListedEntryCount(const GlossarySource& Source, const DisplayLists& Lists) {
    return std::clamp(Source.Store.iEntryCount, 0, static_cast<int>(Lists.Display.size()));
}

} // namespace glossary
