/*
 * Finds the selected row of a list, picks one of its cells by the pointer's last horizontal
 * position, and returns that cell's display text through RemoveBracketed.
 */
#include "presentation/PointedText.h"

#include "text/TextRoutines.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace glossary {

int selectedRowOf(const QAbstractItemView& list) {
    const QItemSelectionModel* selection = list.selectionModel();
    if (selection == nullptr) {
        return -1;
    }
    int first = -1;
    // A selected row brings one index per cell, in no promised order, so the lowest row is
    // searched for.
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (first < 0 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
}

std::optional<QString> pointedText(const QAbstractItemView& list, int iLastMouseX,
                                   int iColumn1Width) {
    const int row = selectedRowOf(list);
    if (row < 0) {
        return std::nullopt;
    }
    const QAbstractItemModel& rows = *list.model();
    // With a first column 120 wide, 120 still takes the first column and 121 the second.
    const bool secondColumn = iLastMouseX > iColumn1Width && rows.columnCount() > 1;
    const QModelIndex cell = rows.index(row, secondColumn ? 1 : 0);
    return RemoveBracketed(rows.data(cell, Qt::DisplayRole).toString());
}

} // namespace glossary
