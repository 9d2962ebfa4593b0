#pragma once

#include "GlossaryRow.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace glossary::tool {

// Term pairs that look like a technical glossary (multi-word terms of 3 to 46 characters,
// accented letters, every term beginning with a letter a to z), the same for the same seed on
// every machine, so that large editions can be built and measured without shipping them.
std::vector<GlossaryRow> syntheticGlossaryRows(int pairCount, std::uint64_t seed);

// The key of a synthetic edition, derived from its seed: these editions guard no real
// content, and a derived key keeps them reproducible.
struct SyntheticKey {
    QString editionKeyHex;
    QString passPhrasePrefix;
};
SyntheticKey syntheticKeyFor(std::uint64_t seed);

// The glossary.tsv text of rows (header, then one line per pair, notes left empty).
QString glossaryTsvText(const std::vector<GlossaryRow>& rows);

} // namespace glossary::tool
