#pragma once

#include "EditionSettings.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace glossary::tool {

// One term pair taken from another tool's glossary, with the lines its texts came from.
struct ImportedPair {
    QString lang1;
    QString lang2;
    QString notes;
    int lang1Line = 0;
    int lang2Line = 0;
    int notesLine = 0;
};

struct ImportedGlossary {
    std::vector<ImportedPair> pairs;
    int skippedEntries = 0; // entries that lacked one of the two languages or lay in another
};

// Reads a TBX termbase, in the older <martif>/<termEntry>/<langSet>/<tig> form or the newer
// <tbx>/<conceptEntry>/<langSec>/<termSec> form: the first term of each language of every
// entry, and the entry's first descrip or note as notes. Language codes match on their
// primary subtag, ignoring case ("it" takes "it-IT"). An entry nested in another is skipped
// with it. Only UTF-8 and UTF-16 files are read, and their bytes must be what they declare;
// markup deeper than TbxMaxDepth or an element with more than TbxMaxAttributes attributes is
// refused before the XML is parsed, and so is a DOCTYPE that declares entities, so that
// nothing outside the file is ever pulled in. Throws EditionSourceError.
ImportedGlossary ReadTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code);

// Reads a CAT-tool glossary: source, target and an optional comment, tab-separated, one pair
// a line. A first line whose first two fields are the two language codes or "source" and
// "target" (ignoring case) is a header. Throws EditionSourceError.
ImportedGlossary ReadCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code);

// The glossary.tsv of an edition holding the pairs in order, with IDs 0 to N-1, as UTF-8.
// Every pair must meet the rules that verify applies with these settings (problems name path
// and the line of the text at fault), and no term may appear twice within a language; the
// result is then read back by verify's own reader as a last check. Throws EditionSourceError.
QByteArray EditionGlossaryTsv(const QString& path, const ImportedGlossary& glossary,
                              const EditionSettings& settings);

} // namespace glossary::tool
