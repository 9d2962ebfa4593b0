#pragma once

#include "edition/EditionConstants.h"

#include <QString>

namespace glossary {

// EditSearchxChange, after the window has emptied the count label.
enum class SearchBoxChange {
    StartFirstLetterTimer, // box empty once trimmed: start timerFirstLetterSearch unless running
    PositionAtOnce,        // one character, whole-list edition: SearchListView(NavigationText)
    ListLetterGroupAtOnce, // one character, letter edition: FirstLetterSearch(false)
    StartListViewTimer,    // two or more: start timerListViewSearch unless running
};
SearchBoxChange decideSearchBoxChange(const QString& searchBoxText,
                                      const EditionConstants& constants);

// timerFirstLetterSearchTimer, before the window disables the timer.
enum class EmptyBoxTick {
    Nothing,                // the box is no longer empty, or the list has no rows
    ListStartLetter,        // letter edition: FirstLetterSearch(true)
    SelectFirstRow,         // whole glossary already listed: select row 0, scroll it fully in view
    ShowAllThenSelectFirst, // ShowAllData, then select row 0 and scroll it fully in view
};
EmptyBoxTick decideEmptyBoxTick(const QString& searchBoxText, const EditionConstants& constants,
                                int rowCount, bool allDataShown);

// rbDisplayOrder1Click / rbDisplayOrder2Click. A list that holds a full search's outcome is
// that search repeated in the new order, whatever the count label shows meanwhile.
enum class DisplayOrderChange {
    RepeatFullSearch,   // FullSearch
    ListFromStart,      // FirstLetterSearch(true)
    Nothing,            // the list has no rows
    ListForTypedLetter, // FirstLetterSearch(false)
    ListThenPosition,   // FirstLetterSearch(false), then SearchListView(NavigationText)
};
DisplayOrderChange decideDisplayOrderChange(bool searchResultListed, const QString& searchBoxText,
                                            int rowCount);

// The two language boxes after a click on one of them: unchecking the last checked box checks
// the other one.
struct LanguageBoxes {
    bool searchInLang1 = true;
    bool searchInLang2 = true;
};
enum class LanguageBox { Lang1, Lang2 };
LanguageBoxes languageBoxesAfterClick(LanguageBoxes stateAfterClick, LanguageBox clicked);

} // namespace glossary
