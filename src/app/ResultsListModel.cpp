/*
 * Serves a flat table of result rows to a view, with the caption in column 0 and the sub-item in
 * the other column. The rows and the column count change together inside one model reset, so the
 * view does not see one without the other.
 */
#include "app/ResultsListModel.h"

namespace glossary {

ResultsListModel::ResultsListModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultsListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children; answering 0 keeps a tree view from
    // nesting the table inside itself.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant ResultsListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rowCount()) {
        return {};
    }
    const ResultRow& shown = row(index.row());
    return index.column() == 0 ? shown.caption : shown.subItem;
}

Qt::ItemFlags ResultsListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

QVariant ResultsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_columnNames.size()) {
        // A section without a name gets the base class's answer, which for display is its number
        // counted from 1.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return m_columnNames.at(section);
}

void ResultsListModel::setColumnNames(const QStringList& names) {
    m_columnNames = names;
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(names.size()) - 1);
}

void ResultsListModel::setRows(std::vector<ResultRow> rows, int columnCount) {
    beginResetModel();
    m_rows = std::move(rows);
    m_columnCount = columnCount;
    endResetModel();
}

void ResultsListModel::clear() {
    setRows({}, 0);
}

} // namespace glossary
