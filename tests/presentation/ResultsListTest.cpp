/*
 * Checks the helpers attached to the results list: which text the pointer stands for, when mouse
 * events are reported, when a press becomes a drag, and how the horizontal scroll bar is kept
 * hidden. The tests run on a real QTreeView built by ResultsList, with no pane around it. The
 * helpers are created on the view and learn of events sent to its viewport; a drag has to be armed
 * with the press position before any move can count.
 */
#include "presentation/ControlEvents.h"
#include "presentation/DragDetection.h"
#include "presentation/HorizontalScrollBarHook.h"
#include "presentation/PointedText.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

namespace glossary {

namespace {

// The first width is also the limit given to pointedText, so the x values in the test rows depend
// on it.
constexpr int Column1Width = 245;
constexpr int Column2Width = 255;

// A results list set up as the window sets it up, filled with (term, translation) rows.
struct ResultsList {
    // With one column the translations are left out, as in a one-language list. The model takes
    // over the items, and as it is declared before the view it outlives it.
    explicit ResultsList(const std::vector<std::pair<QString, QString>>& rows, int columns = 2)
        : model(0, columns) {
        for (const auto& [term, translation] : rows) {
            QList<QStandardItem*> row{new QStandardItem(term)};
            if (columns == 2) {
                row.append(new QStandardItem(translation));
            }
            model.appendRow(row);
        }
        view.setModel(&model);
        view.setHeaderHidden(true);
        view.setRootIsDecorated(false);
        view.setUniformRowHeights(true);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Otherwise the last column would stretch to the view's width instead of keeping the one
        // set below.
        view.header()->setStretchLastSection(false);
        view.setColumnWidth(0, Column1Width);
        view.setColumnWidth(1, Column2Width);
        view.resize(500, 198);
    }

    // With single selection of whole rows, making a cell current also selects its row.
    void select(int row) { view.setCurrentIndex(model.index(row, 0)); }
    QPoint centreOf(int row) const { return view.visualRect(model.index(row, 0)).center(); }

    QStandardItemModel model;
    QTreeView view;
};

// One row with a bracket after the text, one plain and one that begins with a bracket, for the
// three ways the text can be cut.
const std::vector<std::pair<QString, QString>> SampleRows{
    {QStringLiteral("avvolgimento (di motore)"), QStringLiteral("winding (of a motor)")},
    {QStringLiteral("relè"), QStringLiteral("relay")},
    {QStringLiteral("(n.) fase"), QStringLiteral("phase")},
};

// A move has no button of its own; the held left button is what makes it part of a drag.
QMouseEvent leftButtonMove(QPoint at) {
    return QMouseEvent(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
}

} // namespace

class ResultsListTest : public QObject {
    Q_OBJECT

private slots:
    // The selected row gives the line and the last pointer x only the column. An x of 245 still
    // belongs to the first column and 246 to the second.
    void pointedTextFollowsTheLastPointerMove_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("lastMouseX");
        QTest::addColumn<QString>("pointed");
        QTest::newRow("before any move") << 1 << 1 << QStringLiteral("relè");
        QTest::newRow("x 250: second column") << 1 << 250 << QStringLiteral("relay");
        QTest::newRow("x 245: first column") << 1 << 245 << QStringLiteral("relè");
        QTest::newRow("x 246: second column") << 1 << 246 << QStringLiteral("relay");
        // The text ends at the bracket but keeps the space before it. A bracket at the very start
        // isn't cut, since nothing would be left.
        QTest::newRow("bracket cut, space kept") << 0 << 1 << QStringLiteral("avvolgimento ");
        QTest::newRow("bracket cut in column 2") << 0 << 300 << QStringLiteral("winding ");
        QTest::newRow("leading bracket kept") << 2 << 1 << QStringLiteral("(n.) fase");
    }

    void pointedTextFollowsTheLastPointerMove() {
        QFETCH(int, row);
        QFETCH(int, lastMouseX);
        QFETCH(QString, pointed);
        ResultsList list(SampleRows);
        list.select(row);
        QCOMPARE(pointedText(list.view, lastMouseX, Column1Width), pointed);
    }

    void oneLanguageListTakesItsOnlyColumnBeyondTheWidth() {
        ResultsList list(SampleRows, 1);
        list.select(1);
        // An x of 600 lies beyond the width of 490 and would mean a second column; the model has
        // just one, so that one is used.
        QCOMPARE(pointedText(list.view, 600, 490), QStringLiteral("relè"));
    }

    void noSelectedRowGivesNoText() {
        ResultsList list(SampleRows);
        QCOMPARE(selectedRowOf(list.view), -1);
        // The result can be "no text", which is tested here as false and is different from a text
        // that happens to be empty.
        QVERIFY(!pointedText(list.view, 1, Column1Width));
    }

    void pressIsReportedOnceTheListHasSelectedTheRow() {
        ResultsList list(SampleRows);
        ControlEvents events(&list.view, nullptr);
        list.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        // Row 0 is selected beforehand, so a report sent before the list handled the press would
        // read 0 and not 2.
        list.select(0);
        int selectedWhenReported = -1;
        Qt::MouseButton reportedButton = Qt::NoButton;
        connect(&events, &ControlEvents::mousePressed, this, [&](Qt::MouseButton button, QPoint) {
            reportedButton = button;
            selectedWhenReported = selectedRowOf(list.view);
        });
        QTest::mousePress(list.view.viewport(), Qt::RightButton, {}, list.centreOf(2));
        QCOMPARE(reportedButton, Qt::RightButton);
        QCOMPARE(selectedWhenReported, 2);
        QTest::mouseRelease(list.view.viewport(), Qt::RightButton, {}, list.centreOf(2));
    }

    void everyPointerMoveIsReported() {
        ResultsList list(SampleRows);
        ControlEvents events(&list.view, nullptr);
        list.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QSignalSpy moved(&events, &ControlEvents::mouseMoved);
        QTest::mouseMove(list.view.viewport(), QPoint(250, 10));
        // The move may arrive through the window system, so the test waits for it instead of
        // expecting it at once.
        QTRY_VERIFY(!moved.isEmpty());
        QCOMPARE(moved.last().at(0).toPoint().x(), 250);
    }

    void dragIsDetectedOnlyBeyondTheDragDistance() {
        ResultsList list(SampleRows);
        DragDetection detection(&list.view, nullptr);
        QSignalSpy detected(&detection, &DragDetection::dragDetected);
        const QPoint press = list.centreOf(0);
        const int distance = QApplication::startDragDistance();

        detection.arm(press);
        // If the drag distance is 10, a move of 9 reports nothing and a move of 10 reports the
        // drag.
        QMouseEvent near = leftButtonMove(press + QPoint(distance - 1, 0));
        QCoreApplication::sendEvent(list.view.viewport(), &near);
        QCOMPARE(detected.count(), 0);
        QMouseEvent far = leftButtonMove(press + QPoint(distance, 0));
        QCoreApplication::sendEvent(list.view.viewport(), &far);
        QCOMPARE(detected.count(), 1);
        // Reported once, the press is spent: moving on reports no second drag.
        QMouseEvent farther = leftButtonMove(press + QPoint(2 * distance, 0));
        QCoreApplication::sendEvent(list.view.viewport(), &farther);
        QCOMPARE(detected.count(), 1);
    }

    void releasingTheButtonFirstStartsNoDrag() {
        ResultsList list(SampleRows);
        DragDetection detection(&list.view, nullptr);
        QSignalSpy detected(&detection, &DragDetection::dragDetected);
        const QPoint press = list.centreOf(0);
        detection.arm(press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(press), QPointF(press),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // The release disarms the detection, so the later move of 100 counts for nothing, although
        // it still claims a held button.
        QCoreApplication::sendEvent(list.view.viewport(), &release);
        QMouseEvent far = leftButtonMove(press + QPoint(100, 0));
        QCoreApplication::sendEvent(list.view.viewport(), &far);
        QCOMPARE(detected.count(), 0);
    }

    void holdingTheButtonStillStartsADrag() {
        ResultsList list(SampleRows);
        // The drag time applies to the whole application, so the old value is kept and put back
        // for the other tests.
        const int delay = QApplication::startDragTime();
        QApplication::setStartDragTime(20);
        DragDetection detection(&list.view, nullptr);
        QSignalSpy detected(&detection, &DragDetection::dragDetected);
        detection.arm(list.centreOf(0));
        // No move is sent: holding the press for the drag time is enough. The 20 ms set above keep
        // the wait short.
        QTRY_COMPARE(detected.count(), 1);
        QApplication::setStartDragTime(delay);
    }

    void horizontalScrollBarNeverShows_data() {
        QTest::addColumn<int>("columnWidth");
        // Two columns of 100 fit in the list's 500, while two of 2000 would normally bring up the
        // bar.
        QTest::newRow("narrow columns") << 100;
        QTest::newRow("columns wider than the list") << 2000;
    }

    void horizontalScrollBarNeverShows() {
        QFETCH(int, columnWidth);
        ResultsList list(SampleRows);
        list.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        const QScrollBar* bar = list.view.horizontalScrollBar();
        // Held by pointer so that the test can remove the hook while the list lives on.
        auto hook = std::make_unique<HorizontalScrollBarHook>(&list.view);
        list.view.setColumnWidth(0, columnWidth);
        list.view.setColumnWidth(1, columnWidth);
        list.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QVERIFY(!bar->isVisible());

        // Even when something turns the bar back on, the list's next event hides it again.
        list.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Changing the policy goes round the hook; the resize supplies the event on which it sets
        // the policy back to off.
        list.view.resize(480, 198);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(list.view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        // Removed, it leaves the list alone.
        hook.reset();
        // The same two steps as before now leave the bar visible, which shows that the hook was
        // what hid it.
        list.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list.view.resize(500, 198);
        QTRY_VERIFY(bar->isVisible());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::ResultsListTest)
#include "ResultsListTest.moc"
