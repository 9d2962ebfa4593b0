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
// entry, and the entry's first descrip or note as notes. Only elements without a namespace or
// in TBX's own count. Language tags compare by whole subtags, ignoring case: a primary tag
// and its regional forms match each other ("it" and "it-IT"), two regional forms never
// ("en-GB", "en-US"), and an exact match wins. An entry nested in another is skipped with
// it. Only UTF-8 and UTF-16 files are read, and their bytes must be what the declaration
// says, however long it is; markup deeper than TbxMaxDepth or an element with more than
// TbxMaxAttributes attributes is refused before the XML is parsed (comments, processing
// instructions and the DOCTYPE's internal subset read as the parser reads them), and so is
// a DOCTYPE that declares entities and any entity reference, so that nothing outside the
// file is pulled in and nothing is dropped. Throws EditionSourceError.
ImportedGlossary ReadTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code);

// Reads a CAT-tool glossary: source, target and an optional comment, tab-separated, one pair
// a line. A first line whose first two fields are language tags matching the two codes (in
// any case, "IT-it" for "it") or "source" and "target" is a header. Throws
// EditionSourceError.
ImportedGlossary ReadCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code);

// The glossary.tsv of an edition holding the pairs in order, with IDs 0 to N-1, as UTF-8.
// Terms are composed to Unicode NFC first. Every pair must meet the rules that verify applies with
// these settings (problems name path and the line of the text at fault), and no term may appear
// twice within a language; the result is then read back by verify's own reader as a last check.
// Throws EditionSourceError; where several pairs break the rules, EditionSourceErrors with
// every problem, up to ImportMaxReportedProblems.
QByteArray EditionGlossaryTsv(const QString& path, const ImportedGlossary& glossary,
                              const EditionSettings& settings);

} // namespace glossary::tool
