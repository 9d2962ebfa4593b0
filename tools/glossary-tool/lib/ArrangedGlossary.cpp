/*
 * Turns the rows of a glossary into two sorted lists that point at each other. Each language is
 * sorted on its own, so the two entries of a pair usually end up at different positions; the pair
 * ID they share is what joins them again. Linking and the first-letter tables both store
 * positions, so they come after the sorting, and a later reordering of the entries would make them
 * wrong.
 */
#include "ArrangedGlossary.h"

#include "DictionaryOrder.h"
#include "EditionSourceError.h"

#include <algorithm>
#include <tuple>

namespace glossary::tool {

namespace {

// Holds the sort key so that it is computed once per term and not at each comparison. The term is
// a pointer into the caller's rows, which must stay alive and in place until entriesOf has copied
// the text.
struct SortableTerm {
    char16_t letter;
    QString sortKey;
    const QString* term;
    int pairId;
};

// The letter is compared first, which keeps each letter group in one unbroken run, as
// firstLettersOf needs. The pair ID comes last to settle equal terms: std::sort is not stable, and
// duplicates could otherwise change places.
bool comesBefore(const SortableTerm& left, const SortableTerm& right) {
    // QString's operator< compares UTF-16 code units, which is the order wanted here.
    return std::tie(left.letter, left.sortKey, *left.term, left.pairId) <
           std::tie(right.letter, right.sortKey, *right.term, right.pairId);
}

// The member pointer selects the language column, so both lists go through the same code;
// columnName serves only the error message.
std::vector<SortableTerm> sortedTerms(const QString& glossaryPath,
                                      const std::vector<GlossaryRow>& rows,
                                      QString GlossaryRow::*language, const char* columnName,
                                      const LetterRules& letters) {
    std::vector<SortableTerm> terms;
    terms.reserve(rows.size());
    for (const GlossaryRow& row : rows) {
        const QString& term = row.*language;
        const std::optional<char16_t> letter = letterGroupOf(term, letters);
        if (!letter) {
            throw EditionSourceError(glossaryPath, row.line,
                                     QStringLiteral("%1 term \"%2\" does not begin with a letter "
                                                    "a to z after accent folding")
                                         .arg(QLatin1String(columnName), term));
        }
        terms.push_back({*letter, dictionarySortKey(term), &term, row.pairId});
    }
    std::sort(terms.begin(), terms.end(), comesBefore);
    return terms;
}

// Records where each run of equal letters starts: entries with the letters a, a, c give a at 0 and
// c at 2. A letter without entries gets no row.
std::vector<ArrangedFirstLetter> firstLettersOf(const std::vector<ArrangedEntry>& entries) {
    std::vector<ArrangedFirstLetter> table;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (table.empty() || table.back().letter != entries[index].letter) {
            table.push_back({entries[index].letter, static_cast<int>(index)});
        }
    }
    return table;
}

std::vector<ArrangedEntry> entriesOf(const std::vector<SortableTerm>& terms) {
    std::vector<ArrangedEntry> entries;
    entries.reserve(terms.size());
    for (const SortableTerm& term : terms) {
        // The 0 is a placeholder for the partner index, which linkPartners fills in once both
        // lists are sorted.
        entries.push_back({*term.term, 0, term.letter, term.pairId});
    }
    return entries;
}

// Index of each pair's entry in a list, by pair ID.
std::vector<int> indexByPairId(const std::vector<ArrangedEntry>& entries) {
    // Inverts the list: entries with the pair IDs 2, 0, 1 give the index 1, 2, 0. The IDs are used
    // directly as subscripts, so they must run from 0 to the size minus 1.
    std::vector<int> index(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position) {
        index[static_cast<std::size_t>(entries[position].pairId)] = static_cast<int>(position);
    }
    return index;
}

void linkPartners(std::vector<ArrangedEntry>& entries, const std::vector<int>& partnerIndexById) {
    for (ArrangedEntry& entry : entries) {
        entry.partnerIndex = partnerIndexById[static_cast<std::size_t>(entry.pairId)];
    }
}

} // namespace

ArrangedGlossary arrangeGlossary(const QString& glossaryPath, const std::vector<GlossaryRow>& rows,
                                 const LetterRules& letters) {
    ArrangedGlossary glossary;
    glossary.lang1Entries =
        entriesOf(sortedTerms(glossaryPath, rows, &GlossaryRow::lang1, "lang1", letters));
    glossary.lang2Entries =
        entriesOf(sortedTerms(glossaryPath, rows, &GlossaryRow::lang2, "lang2", letters));
    const std::vector<int> lang1IndexById = indexByPairId(glossary.lang1Entries);
    const std::vector<int> lang2IndexById = indexByPairId(glossary.lang2Entries);
    // The tables are crossed on purpose: an entry of one list needs its partner's position in the
    // other.
    linkPartners(glossary.lang1Entries, lang2IndexById);
    linkPartners(glossary.lang2Entries, lang1IndexById);
    glossary.lang1FirstLetters = firstLettersOf(glossary.lang1Entries);
    glossary.lang2FirstLetters = firstLettersOf(glossary.lang2Entries);
    glossary.notes.resize(rows.size());
    for (const GlossaryRow& row : rows) {
        glossary.notes[static_cast<std::size_t>(row.pairId)] = row.notes;
    }
    return glossary;
}

} // namespace glossary::tool
