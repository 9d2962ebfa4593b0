#pragma once

#include "GlossaryRow.h"

#include <QString>
#include <vector>

namespace glossary::tool {

// Reads glossary.tsv: the header "id<TAB>lang1<TAB>lang2<TAB>notes", then one pair a line.
// Checks the columns, the pair IDs (decimal, unique, 0 to N-1), that no term is empty or
// longer than 200 UTF-16 code units, and the notes escapes ("\n" for a line break,
// "\\" for a backslash). Throws EditionSourceError.
std::vector<GlossaryRow> ReadGlossaryTsv(const QString& path);

// Turns the escapes of a notes column into text ("\n" becomes CR LF); false on an unknown or
// unfinished escape.
bool UnescapeNotes(const QString& escaped, QString& text);

} // namespace glossary::tool
