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
    bool WholeWordsOnly = false;
    bool CaseSensitive = false;
    bool IgnoreAccents = false;
    bool SearchInLang1 = true;
    bool SearchInLang2 = true;
    bool SearchInNotes = false;
    DisplayOrder Order = DisplayOrder::Lang1First;

    MatchRules Rules() const { return {WholeWordsOnly, CaseSensitive, IgnoreAccents}; }
};

// The letters ignoring accents folds in this edition, chosen by its languages.
inline const LetterRules& EditionLetters(const EditionConstants& Constants) {
    return LetterRules::ForLanguages(Constants.Lang1Tag, Constants.Lang2Tag);
}

// The options as the window's creation leaves them: accents ignored where the edition offers
// it, the notes box checked where NotesSearchable differs from ShowSearchInGroup.
inline SearchOptions StartUpSearchOptions(const EditionConstants& Constants) {
    SearchOptions options;
    options.IgnoreAccents = Constants.OfferIgnoreAccents == 1;
    options.SearchInNotes = Constants.NotesSearchable != Constants.ShowSearchInGroup;
    return options;
}

} // namespace glossary
