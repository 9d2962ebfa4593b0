#pragma once

#include "edition/EditionConstants.h"
#include "text/MatchRules.h"

namespace glossary {

// Which language list the results list follows: language 1 first (arrLang1Entries) or
// language 2 first (arrLang2Entries).
enum class DisplayOrder { Lang1First, Lang2First };

// The option check boxes and display-order radio buttons, read from the controls at the moment
// a search or navigation step runs. The defaults are the controls' states in the form before
// the edition's start-up adjustments (see StartUpSearchOptions).
struct SearchOptions {
    bool wholeWordsOnly = false;
    bool caseSensitive = false;
    bool ignoreAccents = false;
    bool searchInLang1 = true;
    bool searchInLang2 = true;
    bool searchInNotes = false;
    DisplayOrder order = DisplayOrder::Lang1First;

    MatchRules rules() const { return {wholeWordsOnly, caseSensitive, ignoreAccents}; }
};

// The letters ignoring accents folds in this edition, chosen by its languages.
inline const LetterRules& editionLetters(const EditionConstants& constants) {
    return LetterRules::forLanguages(constants.Lang1Tag, constants.Lang2Tag);
}

// The options as the window's creation leaves them: accents ignored where the edition offers
// it, the notes box checked where NotesSearchable differs from ShowSearchInGroup.
inline SearchOptions startUpSearchOptions(const EditionConstants& constants) {
    SearchOptions options;
    options.ignoreAccents = constants.OfferIgnoreAccents == 1;
    options.searchInNotes = constants.NotesSearchable != constants.ShowSearchInGroup;
    return options;
}

} // namespace glossary
