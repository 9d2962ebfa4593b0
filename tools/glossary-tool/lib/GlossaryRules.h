#pragma once

#include "EditionSettings.h"
#include "GlossaryRow.h"
#include "text/LetterRules.h"

#include <QString>
#include <optional>

namespace glossary::tool {

// The lines a row's three texts came from: one line of glossary.tsv, or the lines of the
// terms and notes of an imported termbase.
struct RowLines {
    int lang1 = 0;
    int lang2 = 0;
    int notes = 0;
};

inline RowLines oneLine(int line) {
    return {line, line, line};
}

// The rules of a row's texts that hold in every edition: terms neither empty nor longer than
// TermMaxLength and in Unicode normalization form C, notes no longer than NotesMaxLength, and
// only Unicode scalar values without control characters (notes may break lines). Throws
// EditionSourceError naming path and line.
void checkRowTexts(const QString& path, const GlossaryRow& row, const RowLines& lines);

// The letters of the edition's two languages, which fold its terms into letter groups and
// its searches when accents are ignored.
const LetterRules& editionLetters(const EditionSettings& settings);

// What is wrong with a dictionary language's tag: not a BCP 47 tag ("de", "de-AT"), or a
// language whose letters the tool has no rules for (the text names those it knows).
std::optional<QString> languageTagProblem(const QString& tag);

// The rules an edition's settings add: every term goes into a letter group a to z; an edition
// without a key holds no "#13#10", which it would show as a line break; an edition with one
// language repeats the lang1 term as lang2. Throws EditionSourceError naming path and line.
void checkRowForEdition(const QString& path, const GlossaryRow& row, const RowLines& lines,
                        const EditionSettings& settings);

} // namespace glossary::tool
