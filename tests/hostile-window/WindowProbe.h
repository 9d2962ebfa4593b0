#pragma once

#include "WindowDriver.h"

#include <QApplication>
#include <QRadioButton>
#include <set>
#include <utility>

namespace glossary::test {

// Checks what must hold whenever the window is idle, as the user sees it. Check() returns an
// empty text when all holds, else what is wrong.
class WindowProbe {
public:
    explicit WindowProbe(const WindowDriver& driver) : m_driver(driver) {
        // The terms of every pair, read from the whole glossary as listed at start in
        // language 1 order.
        for (int row = 0; row < m_driver.rows(); ++row) {
            m_pairs.insert({m_driver.cell(row, 0), m_driver.cell(row, 1)});
        }
        for (const DisplayOrder order : {DisplayOrder::Lang1First, DisplayOrder::Lang2First}) {
            m_wholeGlossary[static_cast<int>(order)] =
                wholeGlossaryCaptions(m_driver.edition, order);
        }
    }

    QString check() const {
        const QString problem = listProblem();
        if (!problem.isEmpty()) {
            return problem;
        }
        return stateProblem();
    }

    int pairCount() const { return static_cast<int>(m_pairs.size()); }

private:
    bool wholeGlossaryShown() const {
        return m_driver.captions() ==
               m_wholeGlossary[static_cast<int>(displayOrderOf(m_driver.window))];
    }

    // Every row shows the terms of one pair, in the display order chosen.
    QString listProblem() const {
        const int rows = m_driver.rows();
        if (rows < 1 || rows > pairCount()) {
            return QStringLiteral("%1 rows").arg(rows);
        }
        const bool order1 = displayOrderOf(m_driver.window) == DisplayOrder::Lang1First;
        for (int row = 0; row < rows; ++row) {
            const QString first = m_driver.cell(row, 0);
            const QString second = m_driver.cell(row, 1);
            if (m_pairs.count(order1 ? std::pair{first, second} : std::pair{second, first}) == 0) {
                return QStringLiteral("row %1 shows \"%2\" and \"%3\", no pair in this order")
                    .arg(row)
                    .arg(first, second);
            }
        }
        return QString();
    }

    // The label, the current row, the lock, the cursor and the box agree with the list.
    QString stateProblem() const {
        const int rows = m_driver.rows();
        const QString label = m_driver.label();
        const qsizetype space = label.indexOf(u' ');
        bool isCount = false;
        const int count = label.left(space).toInt(&isCount);
        if (isCount && count != rows) {
            return QStringLiteral("label \"%1\" with %2 rows").arg(label).arg(rows);
        }
        if (!label.isEmpty() && !isCount && !wholeGlossaryShown()) {
            return QStringLiteral("label \"%1\" over a search result").arg(label);
        }
        const int current = m_driver.currentRow();
        if (current < 0 || current >= rows) {
            return QStringLiteral("current row %1 of %2").arg(current).arg(rows);
        }
        if (const QString problem = lockProblem(); !problem.isEmpty()) {
            return problem;
        }
        if (QApplication::overrideCursor() != nullptr) {
            return QStringLiteral("the busy cursor stayed");
        }
        const qsizetype typed = m_driver.searchBox()->text().size();
        if (typed > m_driver.edition.constants.SearchTextMaxLength) {
            return QStringLiteral("%1 characters in the search box").arg(typed);
        }
        return QString();
    }

    // The working controls are enabled exactly when the about panel is closed.
    QString lockProblem() const {
        const bool panelShown = aboutPanelShown(m_driver.window);
        for (const char* name : WorkingControls) {
            if (find(m_driver.window, name)->isEnabled() == panelShown) {
                return QStringLiteral("%1 %2 while the about panel is %3")
                    .arg(QLatin1String(name),
                         panelShown ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                         panelShown ? QStringLiteral("open") : QStringLiteral("closed"));
            }
        }
        return QString();
    }

    const WindowDriver& m_driver;
    std::set<std::pair<QString, QString>> m_pairs;
    QStringList m_wholeGlossary[2];
};

} // namespace glossary::test
