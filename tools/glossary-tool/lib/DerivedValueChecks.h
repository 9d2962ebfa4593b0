#pragma once

#include "WindowFontMeasure.h"
#include "lib/EditionSource.h"

#include <QString>

namespace glossary::tool {

// How much wider than its text needs a width may be laid out: a hand-made design may leave a
// name or the search button a little room (the shipped Italian button is 11 pixels wider than
// "Cercare" needs), but a width far off is a typing error.
inline constexpr int LanguageNameWidthSlack = 4;
inline constexpr int SearchButtonWidthSlack = 16;

// The notes pane's text control lies inside the pane's 303 pixels.
inline constexpr int NotesWidthLeast = 100;
inline constexpr int NotesWidthMost = 303;

// Checks what only a person would otherwise notice in an edition folder that has been read
// and checked (source): the numbers in the about texts against the glossary's pair count;
// each language's name in the interfaces against Lang1Tag and Lang2Tag (swapped languages);
// the notes widths; packaging.json against edition.json (names, languages); and, with the
// window's font, every width that depends on a text and whether the titles fit the about
// panel. Throws EditionSourceError naming the file and line of the setting at fault.
void checkDerivedValues(const QString& editionDir, const EditionSource& source,
                        const WindowFontMeasure* font);

} // namespace glossary::tool
