#pragma once

#include "GlossaryRow.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace glossary::tool {

// Reads glossary.tsv: the header "id<TAB>lang1<TAB>lang2<TAB>notes", then one pair a line.
// Checks the columns, the pair IDs (decimal, unique, 0 to N-1), the notes escapes ("\n" for a
// line break, "\\" for a backslash) and every text by CheckRowTexts; at most
// GlossaryTsvMaxBytes bytes and GlossaryMaxPairs pairs. Throws EditionSourceError.
std::vector<GlossaryRow> readGlossaryTsv(const QString& path);

// The same rules on the bytes of a glossary.tsv, named path in problems.
std::vector<GlossaryRow> parseGlossaryTsv(const QString& path, QByteArrayView bytes);

// Turns the escapes of a notes column into text ("\n" becomes CR LF); false on an unknown or
// unfinished escape.
bool unescapeNotes(const QString& escaped, QString& text);

} // namespace glossary::tool
