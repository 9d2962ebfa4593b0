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
    explicit WindowProbe(TfMain& window) : m_window(window) {
        // The terms of every pair, read from the whole glossary as listed at start in
        // language 1 order.
        for (int row = 0; row < Rows(); ++row) {
            m_terms[m_window.resultIDs().at(static_cast<std::size_t>(row))] = {Cell(row, 0),
                                                                               Cell(row, 1)};
        }
    }

    QTreeView* List() const { return Find<QTreeView>(m_window, "lvResults"); }
    QLineEdit* SearchBox() const { return Find<QLineEdit>(m_window, "EditSearch"); }
    QString Label() const { return Find<QLabel>(m_window, "lblResultsCount")->text(); }
    int Rows() const { return List()->model()->rowCount(); }
    int CurrentRow() const { return List()->currentIndex().row(); }
    int PairCount() const { return static_cast<int>(m_terms.size()); }
    QString Cell(int row, int column) const {
        return List()->model()->index(row, column).data().toString();
    }
    // isHidden, not isVisible: the window itself is never shown in these tests.
    bool AboutPanelShown() const { return !Find(m_window, "pAbout")->isHidden(); }

    QString Check() const {
        const int rows = Rows();
        const std::vector<int>& ids = m_window.resultIDs();
        if (rows < 1 || rows > PairCount()) {
            return QStringLiteral("%1 rows").arg(rows);
        }
        if (ids.size() != static_cast<std::size_t>(PairCount())) {
            return QStringLiteral("arrResultIDs has %1 slots").arg(ids.size());
        }
        const bool order1 = Find<QRadioButton>(m_window, "rbDisplayOrder1")->isChecked();
        for (int row = 0; row < rows; ++row) {
            const auto terms = m_terms.find(ids[static_cast<std::size_t>(row)]);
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
        if (m_window.allDataShown() && rows != PairCount()) {
            return QStringLiteral("whole glossary flagged with %1 rows").arg(rows);
        }
        const QString label = Label();
        const qsizetype space = label.indexOf(u' ');
        bool isCount = false;
        const int count = label.left(space).toInt(&isCount);
        if (isCount && count != rows) {
            return QStringLiteral("label \"%1\" with %2 rows").arg(label).arg(rows);
        }
        if (!label.isEmpty() && !isCount && !m_window.allDataShown()) {
            return QStringLiteral("label \"%1\" over a search result").arg(label);
        }
        if (CurrentRow() < 0 || CurrentRow() >= rows) {
            return QStringLiteral("current row %1 of %2").arg(CurrentRow()).arg(rows);
        }
        if (const QString problem = LockProblem(); !problem.isEmpty()) {
            return problem;
        }
        if (QApplication::overrideCursor() != nullptr) {
            return QStringLiteral("the busy cursor stayed");
        }
        if (SearchBox()->text().size() > m_window.edition().constants.SearchTextMaxLength) {
            return QStringLiteral("%1 characters in the search box")
                .arg(SearchBox()->text().size());
        }
        return QString();
    }

private:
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
    std::map<int, std::pair<QString, QString>> m_terms;
};

} // namespace glossary::test
