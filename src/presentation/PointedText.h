#pragma once

#include <QString>
#include <optional>

class QAbstractItemView;

namespace glossary {

// The selected row of a list with single whole-row selection; -1 when no row is selected.
int selectedRowOf(const QAbstractItemView& list);

// The text that copying or dragging a row of the results list takes: the selected row's
// second column when the pointer last moved beyond the first column (strictly), its first
// column otherwise, without a trailing bracketed part. A list with one column always gives
// its first column. Nothing when no row is selected.
std::optional<QString> pointedText(const QAbstractItemView& list, int iLastMouseX,
                                   int iColumn1Width);

} // namespace glossary
