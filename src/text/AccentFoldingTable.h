#pragma once

#include <array>
#include <string_view>

namespace glossary {

// One row of the accent-folding table: a character and the text that replaces it.
struct AccentFolding {
    char16_t character;
    std::u16string_view replacement;
};

// The accent-folding table, in the order it is applied. The match is exact: upper-case
// letters not listed here (Á, Ò, Ì, Ç, Æ, Œ, Š and the others) stay as they are, and so do
// ò, ú, ü, ä, ø and ß. No replacement holds a character of the table, so the order does not
// change the outcome.
inline constexpr std::array<AccentFolding, 29> AccentFoldingTable{{
    {u'\u00C5', u"A"}, {u'\u00C0', u"A"},  {u'\u00E5', u"a"},  {u'\u00E2', u"a"}, {u'\u00E1', u"a"},
    {u'\u00E0', u"a"}, {u'\u00E3', u"a"},  {u'\u00E7', u"c"},  {u'\u00C9', u"E"}, {u'\u00C8', u"E"},
    {u'\u00E8', u"e"}, {u'\u00E9', u"e"},  {u'\u00EA', u"e"},  {u'\u00EB', u"e"}, {u'\u00CE', u"I"},
    {u'\u00EE', u"i"}, {u'\u00EC', u"i"},  {u'\u00ED', u"i"},  {u'\u00EF', u"i"}, {u'\u00F1', u"n"},
    {u'\u00F4', u"o"}, {u'\u00F3', u"o"},  {u'\u00F6', u"o"},  {u'\u00D9', u"U"}, {u'\u00F9', u"u"},
    {u'\u00FB', u"u"}, {u'\u00E6', u"ae"}, {u'\u0153', u"oe"}, {u'\u0161', u"s"},
}};

} // namespace glossary
