/*
 * Turns result rows into a list of exactly EntryCount IDs in row order, with zeros after the last
 * row; a negative count gives an empty list.
 */
#include "search/ResultRow.h"

#include <algorithm>
#include <cstddef>

namespace glossary {

std::vector<int> ResultIDsOf(std::span<const ResultRow> Rows, int EntryCount) {
    std::vector<int> ids(static_cast<std::size_t>(std::max(EntryCount, 0)), 0);
    const std::size_t filled = std::min(ids.size(), Rows.size());
    for (std::size_t r = 0; r < filled; ++r) {
        ids[r] = Rows[r].PairID;
    }
    return ids;
}

} // namespace glossary
