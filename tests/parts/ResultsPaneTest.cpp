/*
 * Puts a results pane in a small window and checks its rows, its scroll bar, the text it copies
 * and the text it offers to a drag. A test builds a fresh ShownPane, looks up the pane's widgets
 * by name, sends mouse events to the list's viewport and then reads the list, the clipboard or the
 * offered drags. The window is shown first, because the events are aimed at row rectangles that
 * depend on a finished layout.
 */
#include "app/ResultsPane.h"

#include "WindowTestSupport.h"
#include "presentation/TextDragSource.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace glossary {

namespace {

using test::find;
using test::offeredTexts;

std::vector<ResultRow> rows(int count) {
    std::vector<ResultRow> rows;
    for (int row = 0; row < count; ++row) {
        // Numbers are padded to two digits, so row 3 reads "termine 03" and "term 03".
        rows.push_back({QStringLiteral("termine %1").arg(row, 2, 10, QLatin1Char('0')),
                        QStringLiteral("term %1").arg(row, 2, 10, QLatin1Char('0')), row});
    }
    return rows;
}

// The client is declared before the pane, so it exists when the pane is built on it and outlives
// it.
struct ShownPane {
    ShownPane() : pane(&client) {
        client.resize(520, 220);
        pane.setColumnWidths(245, 255);
        pane.showRows(rows(40), true);
        client.show();
        QVERIFY(QTest::qWaitForWindowExposed(&client));
    }
    QTreeView* list() const { return find<QTreeView>(pane, "lvResults"); }
    QWidget* viewport() const { return list()->viewport(); }
    QPoint centreOf(int row) const {
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    // Sent straight to the viewport with the left button marked as held, so the result doesn't
    // depend on the real pointer.
    void moveWithButton(QPoint to) const {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport()->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &move);
    }

    QWidget client;
    ResultsPane pane;
};

} // namespace

class ResultsPaneTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFillTheColumnsAndTheScrollBarFollowsTheList() {
        ShownPane shown;
        QTreeView* list = shown.list();
        QCOMPARE(list->model()->rowCount(), 40);
        QCOMPARE(list->model()->columnCount(), 2);
        QCOMPARE(list->columnWidth(0), 245);
        QCOMPARE(list->model()->index(3, 1).data().toString(), QStringLiteral("term 03"));
        shown.pane.selectRow(30, true);
        auto* bar = find<QScrollBar>(shown.pane, "scrResults");
        const QScrollBar* own = list->verticalScrollBar();
        QCOMPARE(bar->value(), own->value());
        QVERIFY(bar->value() > 0);
        QCOMPARE(shown.pane.selectedRow(), 30);
        // The handle's length too: the page step is set after the range, and both are followed.
        QCOMPARE(bar->maximum(), own->maximum());
        QCOMPARE(bar->pageStep(), own->pageStep());
        QVERIFY(own->pageStep() > 1);

        // Half the rows shorten the range. The list may update its own bar only at its next
        // layout, so the comparison is retried.
        shown.pane.showRows(rows(20), true);
        QTRY_COMPARE(bar->maximum(), own->maximum());
        QCOMPARE(bar->pageStep(), own->pageStep());
    }

    void copyTakesTheColumnUnderThePointer() {
        ShownPane shown;
        shown.pane.selectRow(2, false);
        // Column 0 is 245 wide, so 250 to the right of its centre falls in the second column,
        // where row 2 holds "term 02".
        QMouseEvent move(QEvent::MouseMove, QPointF(shown.centreOf(2) + QPoint(250, 0)), QPointF(),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(shown.viewport(), &move);
        find<QAction>(shown.pane, "miResultsCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("term 02"));
    }

    // Moves shorter than the drag distance reach the list, whose drag-selection follows the
    // pointer and scrolls near the edge; the drag still carries the pressed row.
    void dragCarriesThePressedRowWhateverTheListDoesMeanwhile() {
        ShownPane shown;
        QTreeView* list = shown.list();
        // The row at the bottom edge may be cut off, so the one above it is pressed. With no row
        // there, indexAt gives -1 and the check below fails.
        const int lastVisible = list->indexAt(QPoint(5, shown.viewport()->height() - 1)).row() - 1;
        QVERIFY(lastVisible > 0);
        const QPoint press = shown.centreOf(lastVisible);
        QTest::mousePress(shown.viewport(), Qt::LeftButton, {}, press);
        const int step = QApplication::startDragDistance() - 1;
        shown.moveWithButton(press + QPoint(0, step));
        QTest::qWait(300);
        shown.moveWithButton(press + QPoint(0, step));
        // The press lies above the viewport's bottom, so ending "step" below that bottom is at
        // least the full drag distance away.
        shown.moveWithButton(QPoint(press.x(), shown.viewport()->height() + step));
        QCOMPARE(offeredTexts(shown.pane),
                 QStringList{shown.list()->model()->index(lastVisible, 0).data().toString()});
        QTest::mouseRelease(shown.viewport(), Qt::LeftButton, {}, press);
    }
};

} // namespace glossary

QTEST_MAIN(glossary::ResultsPaneTest)
#include "ResultsPaneTest.moc"
