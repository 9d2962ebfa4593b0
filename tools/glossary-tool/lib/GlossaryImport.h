#pragma once

#include "EditionSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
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
    int skippedEntries = 0;  // entries that lacked one of the two languages or lay in another
    int termsNotOffered = 0; // deprecated and superseded terms, left out
    int repeatedPairs = 0;   // pairs given again by a later entry, kept once
    int firstRepeatedPairLine = 0;
    // Whether a term may have several partners: a termbase's synonyms and abbreviations each
    // make a pair with the same full form, while a CAT-tool list gives each term once.
    bool termsMayRepeat = false;
};

// Reads a TBX-Basic termbase, in the older <martif>/<termEntry>/<langSet>/<tig> form or the
// newer <tbx>/<conceptEntry>/<langSec>/<termSec> form. Every offered term of an entry is
// findable: the first preferred term of each language (else its first offered one) make one
// pair, and each other term of a language is paired with the other language's leading term.
// A term's administrativeStatus decides whether it is offered: preferred and admitted terms
// (and terms without a status) are, deprecated and superseded ones are counted and left out;
// an unknown status is refused. Notes are the entry's definition (descrip type="definition")
// in notesLanguage, given in that language's section or for the whole entry; no notes when
// notesLanguage is empty. Nothing else (a subject field, a note, a context) becomes notes.
// A pair two entries give alike is kept once and counted. Only elements without a namespace
// or in TBX's own count. Language tags compare by whole subtags, ignoring case: a primary tag
// and its regional forms match each other ("it" and "it-IT"), two regional forms never
// ("en-GB", "en-US"), and an exact match wins. An entry nested in another is skipped with
// it. Only UTF-8 and UTF-16 files are read, and their bytes must be what the declaration
// says, however long it is; markup deeper than TbxMaxDepth or an element with more than
// TbxMaxAttributes attributes is refused before the XML is parsed (comments, processing
// instructions and the DOCTYPE's internal subset read as the parser reads them), and so is
// a DOCTYPE that declares entities and any entity reference, so that nothing outside the
// file is pulled in and nothing is dropped. Throws EditionSourceError.
ImportedGlossary readTbxGlossary(const QString& path, const QString& lang1Code,
                                 const QString& lang2Code, const QString& notesLanguage = {});

// Reads a CAT-tool glossary: source, target and an optional comment, tab-separated, one pair
// a line. A first line whose first two fields are language tags matching the two codes (in
// any case, "IT-it" for "it") or "source" and "target" is a header. Throws
// EditionSourceError.
ImportedGlossary readCatTsvGlossary(const QString& path, const QString& lang1Code,
                                    const QString& lang2Code);

// The glossary.tsv of an edition holding the pairs in order, with IDs 0 to N-1, as UTF-8.
// Terms are composed to Unicode NFC first. Every pair must meet the rules that verify applies with
// these settings (problems name path and the line of the text at fault), and, unless the
// glossary's terms may repeat, no term may appear twice within a language; notes are refused
// for an edition without notes (HasNotes 0); the result is then read back by verify's own reader as
// a last check. Throws EditionSourceError; where several pairs break the rules, EditionSourceErrors
// with every problem, up to ImportMaxReportedProblems.
QByteArray editionGlossaryTsv(const QString& path, const ImportedGlossary& glossary,
                              const EditionSettings& settings);

// Empties the notes of every pair for an edition without notes (HasNotes 0); the number of
// pairs whose notes were dropped, for a warning.
int dropNotesForEdition(ImportedGlossary& glossary, const EditionSettings& settings);

// The language whose definitions become an edition's notes, from a --notes-from value:
// "none" gives an empty text, a language tag itself; without one, the edition's language 1
// when it has notes and none when it has not. Nothing, with the problem, for notes asked of
// an edition without notes or a value that is not a language tag.
std::optional<QString> notesLanguageFor(const std::optional<QString>& notesFrom,
                                        const EditionSettings& settings, const QString& lang1,
                                        QString& problem);

// What an import left out or merged, one line each for the user ("FILE: ..."), or nothing.
QStringList importNotices(const QString& path, const ImportedGlossary& glossary, int droppedNotes);

} // namespace glossary::tool
