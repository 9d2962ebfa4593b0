#pragma once

#include "GlossaryRow.h"
#include "text/LetterRules.h"

#include <QString>
#include <vector>

namespace glossary::tool {

// One entry of a language list in display order, with its plain term.
struct ArrangedEntry {
    QString term;
    int partnerIndex = 0;
    char16_t letter = u'a';
    int pairId = 0;
};

struct ArrangedFirstLetter {
    char16_t letter = u'a';
    int indexPosition = 0;
};

// A glossary laid out as the program holds it: each language list sorted by letter group
// and dictionary order, the two lists cross-linked, their first-letter tables, and the notes
// by pair ID. Texts are still plain here.
struct ArrangedGlossary {
    std::vector<ArrangedEntry> lang1Entries;
    std::vector<ArrangedEntry> lang2Entries;
    std::vector<ArrangedFirstLetter> lang1FirstLetters;
    std::vector<ArrangedFirstLetter> lang2FirstLetters;
    std::vector<QString> notes;
};

// Sorts and links the rows (whose IDs are already checked to be 0 to N-1, each once).
// Throws EditionSourceError naming glossaryPath and the row's line for a term that does not
// begin with a letter a to z after folding by the edition's letters.
ArrangedGlossary arrangeGlossary(const QString& glossaryPath, const std::vector<GlossaryRow>& rows,
                                 const LetterRules& letters = LetterRules::basic());

} // namespace glossary::tool
