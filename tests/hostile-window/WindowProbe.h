#pragma once

#include "WindowDriver.h"
#include "app/MainWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <map>
#include <utility>

namespace glossary::test {

// Reads the window's state as the user sees it and checks what must hold whenever the window
// is idle. Check() returns an empty text when all holds, else what is wrong.
class WindowProbe {
public:
    WindowProbe(TfMain& window, const Edition& edition) : m_window(window), m_edition(edition) {
        // The terms of every pair, read from the whole glossary as listed at start in
        // language 1 order.
        for (int row = 0; row < Rows(); ++row) {
            m_terms[PairIDOfRow(row)] = {Cell(row, 0), Cell(row, 1)};
        }
    }

    QTreeView* List() const { return ListOf(m_window); }
    QLineEdit* SearchBox() const { return SearchBoxOf(m_window); }
    int Rows() const { return RowsOf(m_window); }
    bool AboutPanelShown() const { return test::AboutPanelShown(m_window); }

    QString Check() const {
        const QString problem = ListProblem();
        if (!problem.isEmpty()) {
            return problem;
        }
        return StateProblem();
    }

    int PairCount() const { return static_cast<int>(m_terms.size()); }

private:
    int PairIDOfRow(int row) const {
        return m_window.searchController().PairIDOfRow(row).value_or(-1);
    }
    QString Cell(int row, int column) const { return CellOf(m_window, row, column); }

    // Every row shows the terms of its pair, in the display order chosen.
    QString ListProblem() const {
        const int rows = Rows();
        if (rows < 1 || rows > PairCount()) {
            return QStringLiteral("%1 rows").arg(rows);
        }
        if (m_window.searchController().Rows().size() != static_cast<std::size_t>(rows)) {
            return QStringLiteral("the list shows %1 rows of the controller's %2")
                .arg(rows)
                .arg(m_window.searchController().Rows().size());
        }
        const bool order1 = Find<QRadioButton>(m_window, "rbDisplayOrder1")->isChecked();
        for (int row = 0; row < rows; ++row) {
            const auto terms = m_terms.find(PairIDOfRow(row));
            if (terms == m_terms.end()) {
                return QStringLiteral("row %1 has no pair").arg(row);
            }
            const auto& [lang1, lang2] = terms->second;
            if (Cell(row, 0) != (order1 ? lang1 : lang2) ||
                Cell(row, 1) != (order1 ? lang2 : lang1)) {
                return QStringLiteral("row %1 shows \"%2\", not pair %3")
                    .arg(row)
                    .arg(Cell(row, 0))
                    .arg(terms->first);
            }
        }
        if (WholeGlossaryShown(m_window) && rows != PairCount()) {
            return QStringLiteral("whole glossary flagged with %1 rows").arg(rows);
        }
        return QString();
    }

    // The label, the current row, the lock, the cursor and the box agree with the list.
    QString StateProblem() const {
        const int rows = Rows();
        const QString label = LabelOf(m_window);
        const qsizetype space = label.indexOf(u' ');
        bool isCount = false;
        const int count = label.left(space).toInt(&isCount);
        if (isCount && count != rows) {
            return QStringLiteral("label \"%1\" with %2 rows").arg(label).arg(rows);
        }
        if (!label.isEmpty() && !isCount && !WholeGlossaryShown(m_window)) {
            return QStringLiteral("label \"%1\" over a search result").arg(label);
        }
        const int current = CurrentRowOf(m_window);
        if (current < 0 || current >= rows) {
            return QStringLiteral("current row %1 of %2").arg(current).arg(rows);
        }
        if (const QString problem = LockProblem(); !problem.isEmpty()) {
            return problem;
        }
        if (QApplication::overrideCursor() != nullptr) {
            return QStringLiteral("the busy cursor stayed");
        }
        if (SearchBox()->text().size() > m_edition.constants.SearchTextMaxLength) {
            return QStringLiteral("%1 characters in the search box")
                .arg(SearchBox()->text().size());
        }
        return QString();
    }

    // The working controls are enabled exactly when the about panel is closed.
    QString LockProblem() const {
        const bool panelShown = AboutPanelShown();
        for (const char* name : WorkingControls) {
            if (Find(m_window, name)->isEnabled() == panelShown) {
                return QStringLiteral("%1 %2 while the about panel is %3")
                    .arg(QLatin1String(name),
                         panelShown ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                         panelShown ? QStringLiteral("open") : QStringLiteral("closed"));
            }
        }
        return QString();
    }

    TfMain& m_window;
    const Edition& m_edition;
    std::map<int, std::pair<QString, QString>> m_terms;
};

} // namespace glossary::test
