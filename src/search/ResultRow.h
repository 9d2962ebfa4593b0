#pragma once

#include <QString>
#include <span>
#include <vector>

namespace glossary {

// One row of the results list as the engine produces it: the display-language term as the
// caption, the partner's term as the one sub-item (empty in one-language editions, where the
// list has a single column), and the pair ID that arrResultIDs holds for the row.
struct ResultRow {
    QString Caption;
    QString SubItem;
    int PairID = 0;
};

// arrResultIDs for a list holding Rows: one slot per dictionary entry, slot r the pair ID of
// row r, the slots after the last row 0.
std::vector<int> ResultIDsOf(std::span<const ResultRow> Rows, int EntryCount);

} // namespace glossary
