#pragma once

#include "text/LetterRules.h"

#include <QString>
#include <optional>

namespace glossary::tool {

// The letter group of a term: the first character of its text folded by the edition's
// letters, in ASCII lower case, when that is a letter a to z.
std::optional<char16_t> letterGroupOf(const QString& term,
                                      const LetterRules& letters = LetterRules::basic());

// The key by which terms are put in dictionary order within a letter group: decomposed,
// combining accents dropped, the ligatures æ, œ and ß spelt out, then lower-cased.
QString dictionarySortKey(const QString& term);

} // namespace glossary::tool
