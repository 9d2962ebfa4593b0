#pragma once

#include <QString>
#include <vector>

namespace glossary::tool {

// One term pair taken from another tool's glossary, with the lines its two terms came from.
struct ImportedPair {
    QString lang1;
    QString lang2;
    QString notes;
    int lang1Line = 0;
    int lang2Line = 0;
};

struct ImportedGlossary {
    std::vector<ImportedPair> pairs;
    int skippedEntries = 0; // entries that lacked one of the two languages
};

// Reads a TBX termbase, in the older <martif>/<termEntry>/<langSet>/<tig> form or the newer
// <tbx>/<conceptEntry>/<langSec>/<termSec> form: the first term of each language of every
// entry, and the entry's first descrip or note as notes. Language codes match on their
// primary subtag, ignoring case ("it" takes "it-IT"). A DOCTYPE that declares entities is
// refused, so that nothing outside the file is ever pulled in. Throws EditionSourceError.
ImportedGlossary ReadTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code);

// Reads a CAT-tool glossary: source, target and an optional comment, tab-separated, one pair
// a line. A first line whose first two fields are the two language codes or "source" and
// "target" (ignoring case) is a header. Throws EditionSourceError.
ImportedGlossary ReadCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code);

// The glossary.tsv text of an edition holding the pairs in order, with IDs 0 to N-1. Throws
// EditionSourceError when there are no pairs, a term holds a tab or line break, or a term
// appears twice within a language.
QString EditionGlossaryTsv(const QString& path, const ImportedGlossary& glossary);

} // namespace glossary::tool
