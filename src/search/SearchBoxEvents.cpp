/*
 * Decides what the window does after a change in the search box, a timer tick, a new display order
 * or a click on a language box. Each function works from its arguments alone and returns the
 * decision, which the caller carries out. The box text is measured after SearchText has trimmed
 * it, so blanks around it do not count.
 */
#include "search/SearchBoxEvents.h"

#include "search/GlossarySource.h"
#include "search/SearchText.h"

namespace glossary {

SearchBoxChange decideSearchBoxChange(const QString& searchBoxText,
                                      const EditionConstants& constants) {
    const qsizetype length = SearchText(searchBoxText).length();
    if (length == 0) {
        return SearchBoxChange::StartFirstLetterTimer;
    }
    if (length == 1) {
        return isWholeListEdition(constants) ? SearchBoxChange::PositionAtOnce
                                             : SearchBoxChange::ListLetterGroupAtOnce;
    }
    return SearchBoxChange::StartListViewTimer;
}

EmptyBoxTick decideEmptyBoxTick(const QString& searchBoxText, const EditionConstants& constants,
                                int rowCount, bool allDataShown) {
    if (!SearchText(searchBoxText).isEmpty()) {
        return EmptyBoxTick::Nothing;
    }
    // A letter edition lists its start letter whatever the row count; the tests below concern
    // whole-list editions only.
    if (!isWholeListEdition(constants)) {
        return EmptyBoxTick::ListStartLetter;
    }
    if (rowCount < 1) {
        return EmptyBoxTick::Nothing;
    }
    return allDataShown ? EmptyBoxTick::SelectFirstRow : EmptyBoxTick::ShowAllThenSelectFirst;
}

DisplayOrderChange decideDisplayOrderChange(bool searchResultListed, const QString& searchBoxText,
                                            int rowCount) {
    if (searchResultListed) {
        return DisplayOrderChange::RepeatFullSearch;
    }
    const qsizetype length = SearchText(searchBoxText).length();
    if (length == 0) {
        return DisplayOrderChange::ListFromStart;
    }
    // Tested after the empty box, which therefore asks for a list even when no rows are shown.
    if (rowCount == 0) {
        return DisplayOrderChange::Nothing;
    }
    return length == 1 ? DisplayOrderChange::ListForTypedLetter
                       : DisplayOrderChange::ListThenPosition;
}

LanguageBoxes languageBoxesAfterClick(LanguageBoxes stateAfterClick, LanguageBox clicked) {
    if (stateAfterClick.searchInLang1 || stateAfterClick.searchInLang2) {
        return stateAfterClick;
    }
    // Both boxes are off here, so the clicked one was just unchecked: a click on Lang1 ends with
    // Lang1 false and Lang2 true.
    if (clicked == LanguageBox::Lang1) {
        stateAfterClick.searchInLang2 = true;
    } else {
        stateAfterClick.searchInLang1 = true;
    }
    return stateAfterClick;
}

} // namespace glossary
