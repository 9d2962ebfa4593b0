#include "search/SearchBoxEvents.h"

#include "search/GlossarySource.h"
#include "search/SearchText.h"

namespace glossary {

SearchBoxChange DecideSearchBoxChange(const QString& SearchBoxText,
                                      const EditionConstants& Constants) {
    const qsizetype length = SearchText(SearchBoxText).Length();
    if (length == 0) {
        return SearchBoxChange::StartFirstLetterTimer;
    }
    if (length == 1) {
        return IsWholeListEdition(Constants) ? SearchBoxChange::PositionAtOnce
                                             : SearchBoxChange::ListLetterGroupAtOnce;
    }
    return SearchBoxChange::StartListViewTimer;
}

EmptyBoxTick DecideEmptyBoxTick(const QString& SearchBoxText, const EditionConstants& Constants,
                                int RowCount, bool blnAllDataShown) {
    if (!SearchText(SearchBoxText).IsEmpty()) {
        return EmptyBoxTick::Nothing;
    }
    if (!IsWholeListEdition(Constants)) {
        return EmptyBoxTick::ListStartLetter;
    }
    if (RowCount < 1) {
        return EmptyBoxTick::Nothing;
    }
    return blnAllDataShown ? EmptyBoxTick::SelectFirstRow : EmptyBoxTick::ShowAllThenSelectFirst;
}

DisplayOrderChange DecideDisplayOrderChange(bool SearchResultListed, const QString& SearchBoxText,
                                            int RowCount) {
    if (SearchResultListed) {
        return DisplayOrderChange::RepeatFullSearch;
    }
    const qsizetype length = SearchText(SearchBoxText).Length();
    if (length == 0) {
        return DisplayOrderChange::ListFromStart;
    }
    if (RowCount == 0) {
        return DisplayOrderChange::Nothing;
    }
    return length == 1 ? DisplayOrderChange::ListForTypedLetter
                       : DisplayOrderChange::ListThenPosition;
}

LanguageBoxes LanguageBoxesAfterClick(LanguageBoxes StateAfterClick, LanguageBox Clicked) {
    if (StateAfterClick.SearchInLang1 || StateAfterClick.SearchInLang2) {
        return StateAfterClick;
    }
    if (Clicked == LanguageBox::Lang1) {
        StateAfterClick.SearchInLang2 = true;
    } else {
        StateAfterClick.SearchInLang1 = true;
    }
    return StateAfterClick;
}

} // namespace glossary
