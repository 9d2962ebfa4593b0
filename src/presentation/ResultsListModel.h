#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace glossary {

// One row of the results list: the term in the first display language and, in two-language
// editions, its translation.
struct ResultsRow {
    QString caption;
    QString subItem;
};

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

    // Replaces the rows; columnCount is 1 or 2 (the columns the list shows), 0 for none.
    void SetRows(std::vector<ResultsRow> rows, int columnCount);
    // Removes every row and column.
    void Clear();

    const ResultsRow& Row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

private:
    std::vector<ResultsRow> m_rows;
    int m_columnCount = 0;
};

} // namespace glossary
