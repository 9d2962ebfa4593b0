#pragma once

#include "text/LetterRules.h"

namespace glossary {

// The three options that decide how a search key and a target text are compared, and the
// letters of the edition's languages that ignoring accents folds.
struct MatchRules {
    bool wholeWordsOnly = false;
    bool caseSensitive = false;
    bool ignoreAccents = false;
    // Nothing stands for the basic letters, so that rules can be constant expressions.
    const LetterRules* languageLetters = nullptr;

    const LetterRules& letters() const {
        return languageLetters ? *languageLetters : LetterRules::basic();
    }
};

} // namespace glossary
