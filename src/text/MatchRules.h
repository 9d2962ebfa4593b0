#pragma once

namespace glossary {

// The three options that decide how a search key and a target text are compared.
struct MatchRules {
    bool WholeWordsOnly = false;
    bool CaseSensitive = false;
    bool IgnoreAccents = false;
};

} // namespace glossary
