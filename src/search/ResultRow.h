#pragma once

#include <QString>

namespace glossary {

// One row of the results list as the engine produces it: the display-language term as the
// caption, the partner's term as the one sub-item (empty in one-language editions, where the
// list has a single column), and the pair ID of the row.
struct ResultRow {
    QString caption;
    QString subItem;
    int pairId = 0;
};

} // namespace glossary
