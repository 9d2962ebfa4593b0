#pragma once

#include "text/LetterRules.h"

namespace glossary {

// The three options that decide how a search key and a target text are compared, and the
// letters of the edition's languages that ignoring accents folds.
struct MatchRules {
    bool WholeWordsOnly = false;
    bool CaseSensitive = false;
    bool IgnoreAccents = false;
    // Nothing stands for the basic letters, so that rules can be constant expressions.
    const LetterRules* Letters = nullptr;

    const LetterRules& letters() const { return Letters ? *Letters : LetterRules::Basic(); }
};

} // namespace glossary
