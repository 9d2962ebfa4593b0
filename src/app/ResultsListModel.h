#pragma once

#include "search/ResultRow.h"

#include <QAbstractTableModel>
#include <vector>

namespace glossary {

// The rows of the results list. A fill replaces every row and the column count at once, so
// the view sees one reset per fill however many rows there are.
class ResultsListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResultsListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The columns are named by the languages they hold, for screen readers: the list shows no
    // header.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void setColumnNames(const QStringList& names);

    // Replaces the rows; columnCount is 1 or 2 (the columns the list shows), 0 for none.
    void setRows(std::vector<ResultRow> rows, int columnCount);
    // Removes every row and column.
    void clear();

    const ResultRow& row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

private:
    std::vector<ResultRow> m_rows;
    int m_columnCount = 0;
    QStringList m_columnNames;
};

} // namespace glossary
