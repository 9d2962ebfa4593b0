/*
 * Sends synthetic mouse, keyboard and drop events to the main window and checks what its list,
 * search box, menus and notes pane show or offer afterwards. Each test builds its own WindowDriver
 * on a chosen edition, acts through it and then reads the widgets, some of them looked up by
 * object name, so no window carries over from one test to the next. The tests of popup menus,
 * drags out of the list and the scroll bar call show() before they act; the others work on a
 * window that is never shown.
 */
#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/MainWindow.h"
#include "presentation/TextDragSource.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

namespace glossary {

namespace {

using test::find;
using test::OfferedDrag;
using test::offeredDrags;
using test::offeredTexts;

using test::WindowDriver;

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is not a test:
// it fills the table for the slot of the same name without the suffix, which then runs once per
// row.
class WindowPresentationTest : public QObject {
    Q_OBJECT

private slots:
    // With no pointer move yet, the copy takes the first column. The column border lies between x
    // 245 and x 250, so the two moves land just either side of it; going back to 245 shows that
    // the column is worked out afresh and does not stick to the second one.
    void copyTakesTheColumnOfTheLastPointerMove() {
        const WindowDriver w(editions::itEnEdition());
        const int row = w.rowOf(QStringLiteral("accumulatore al piombo"));
        w.select(row);
        QCOMPARE(w.copiedRowText(), QStringLiteral("accumulatore al piombo"));
        w.pointerMovesTo(w.pointIn(row, 250));
        QCOMPARE(w.copiedRowText(), QStringLiteral("lead-acid battery"));
        w.pointerMovesTo(w.pointIn(row, 245));
        QCOMPARE(w.copiedRowText(), QStringLiteral("accumulatore al piombo"));
    }

    void rightButtonOpensTheRowMenuOnlyWithASelectedRow() {
        WindowDriver w(editions::itEnEdition());
        w.show();
        // Narrowing the list to one row leaves empty space below it, which the first right press
        // needs as its target.
        w.searchBox()->setText(QStringLiteral("accumulatore al piombo"));
        QTest::keyClick(w.searchBox(), Qt::Key_Return);
        QCOMPARE(w.rows(), 1);
        auto* menu = find<QMenu>(w.window, "menuResults");
        w.list()->selectionModel()->clearSelection();
        const QPoint belowTheRows(100, w.list()->viewport()->height() - 5);
        QTest::mousePress(w.list()->viewport(), Qt::RightButton, {}, belowTheRows);
        QVERIFY(!menu->isVisible());
        // Nothing in the test selects row 0 between the two presses, so a right press on a row
        // must be enough by itself to open the menu. The check follows at once, so the menu has to
        // open without blocking.
        QTest::mousePress(w.list()->viewport(), Qt::RightButton, {}, w.pointIn(0, 100));
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    void dragOutOffersThePointedTextAndEmptiesTheSource_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("first column") << 100 << 0;
        QTest::newRow("second column") << 300 << 1;
    }

    void dragOutOffersThePointedTextAndEmptiesTheSource() {
        QFETCH(int, x);
        QFETCH(int, column);
        WindowDriver w(editions::itEnEdition());
        w.show();
        auto* source = find<TextDragSource>(w.window, "DropTextSource1");
        const int row = 3;
        const QPoint press = w.pointIn(row, x);
        // The pointer is moved over the cell before the press, as a real mouse would be, because
        // the list takes its column from pointer moves.
        w.pointerMovesTo(press);
        QTest::mousePress(w.list()->viewport(), Qt::LeftButton, {}, press);
        // A press alone must not start a drag; only the move that follows may.
        QVERIFY(offeredDrags(w.window).isEmpty());
        // Exactly the start distance, the shortest move that counts as a drag. It goes straight
        // down, so x, and with it the column, stays the same.
        const QPoint away = press + QPoint(0, QApplication::startDragDistance());
        // A move event names no button as its cause and lists the left one as held down, which is
        // how Qt reports a move during a press.
        QMouseEvent drag(QEvent::MouseMove, QPointF(away),
                         w.list()->viewport()->mapToGlobal(QPointF(away)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns only when the handlers have run, so the offered drag can be read on
        // the next line.
        QCoreApplication::sendEvent(w.list()->viewport(), &drag);
        const QList<OfferedDrag> offered = offeredDrags(w.window);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0].text, w.cell(row, column));
        // Copy is the sole action on offer, so a drop target cannot ask for the text to be moved
        // out of the list.
        QCOMPARE(offered[0].actions, Qt::DropActions(Qt::CopyAction));
        QVERIFY(source->text().isEmpty());
        QTest::mouseRelease(w.list()->viewport(), Qt::LeftButton, {}, away);
    }

    // Pointer moves shorter than the drag distance reach the list, whose drag-selection
    // follows the pointer past the bottom edge and scrolls; the drag still carries the term
    // of the row that was pressed.
    void dragFromTheLastVisibleRowCarriesThePressedRow() {
        WindowDriver w(editions::itEnEdition());
        w.show();
        QWidget* viewport = w.list()->viewport();
        // The row under the viewport's bottom pixel may be cut off, so the one above it is taken:
        // with row 20 at the bottom, row 19 is pressed. Were the rows to end above that pixel,
        // indexAt would give row -1 and the check below would stop the test.
        const int lastVisible = w.list()->indexAt(QPoint(5, viewport->height() - 1)).row() - 1;
        QVERIFY(lastVisible > 0);
        // Read before any scrolling, so the expected term does not depend on what the list does
        // during the drag.
        const QString pressedTerm = w.cell(lastVisible, 0);
        const QPoint press = w.pointIn(lastVisible, 100);
        w.pointerMovesTo(press);
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        const auto moveWithButton = [&](QPoint to) {
            QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        };
        const int belowTheDragDistance = QApplication::startDragDistance() - 1;
        moveWithButton(press + QPoint(0, belowTheDragDistance));
        // Runs the event loop, so that the list's timers, automatic scrolling among them, get a
        // chance to fire while the button is held.
        QTest::qWait(300);
        moveWithButton(press + QPoint(0, belowTheDragDistance));
        // This move is long enough to start the drag. With a start distance of 10 and a viewport
        // 300 high it ends at y 309, while the pressed row ends above y 299, so at least 11 pixels
        // are covered.
        moveWithButton(QPoint(press.x(), viewport->height() + belowTheDragDistance));
        // Comparing with a list of one also shows that the two shorter moves offered nothing.
        QCOMPARE(offeredTexts(w.window), QStringList{pressedTerm});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, press);
    }

    // Twenty-eight spaces and the twelve letters of "accumulatore" make exactly forty characters,
    // so the ten digits after them are what gets cut.
    void droppedTextIsCutToFortyCharactersAndSearched() {
        WindowDriver w(editions::itEnEdition());
        // Leading spaces count toward the forty; the search trims them.
        const QString first40 = QString(28, u' ') + QStringLiteral("accumulatore");
        QVERIFY(
            test::dropText(*w.searchBox(), first40 + QStringLiteral("0123456789"), Qt::CopyAction));
        QCOMPARE(w.searchBox()->text(), first40);
        // 319 is the length of the full list, as the refused drop below shows. Fewer rows prove
        // that a search ran, and at least two that it found more than a single exact entry.
        QVERIFY(w.rows() >= 2);
        QVERIFY(w.rows() < 319);
        for (int row = 0; row < w.rows(); ++row) {
            QVERIFY(w.cell(row, 0).contains(QStringLiteral("accumulatore")));
        }
        QCOMPARE(w.label(), QStringLiteral("%1 concordanze").arg(w.rows()));
    }

    // A dropped text too short to search shows the minimum-length message; the box keeps the
    // text as dropped and the list stays as it was.
    void droppedShortTextShowsTheMinimumLengthMessage_data() {
        // Length is judged without the surrounding white space: "  ab \t" has six characters but
        // counts as two, and four blanks count as none.
        QTest::addColumn<QString>("dropped");
        QTest::newRow("two letters") << "ab";
        QTest::newRow("blank") << "    ";
        QTest::newRow("two letters among spaces") << "  ab \t";
        QTest::newRow("empty") << "";
    }

    void droppedShortTextShowsTheMinimumLengthMessage() {
        QFETCH(QString, dropped);
        WindowDriver w(editions::itEnEdition());
        // A row other than the first is made current, so that a list filled again would show up as
        // a changed current row and not only as a changed count.
        w.select(5);
        // The watcher has to exist before the drop, because the message appears while the drop is
        // being handled.
        const test::MessageBoxWatcher boxes;
        QVERIFY(test::dropText(*w.searchBox(), dropped, Qt::CopyAction));
        QCOMPARE(boxes.texts, QStringList{w.messages().msgMinSearchLength});
        QCOMPARE(w.searchBox()->text(), dropped);
        QCOMPARE(w.rows(), 319);
        QCOMPARE(w.currentRow(), 5);
    }

    void moveOnlyDropIsRefused() {
        WindowDriver w(editions::itEnEdition());
        QVERIFY(!test::dropText(*w.searchBox(), QStringLiteral("accumulatore"), Qt::MoveAction));
        QVERIFY(w.searchBox()->text().isEmpty());
        QCOMPARE(w.rows(), 319);
    }

    void editionWithoutNotesLeavesThePaneAlone() {
        const WindowDriver w(editions::itEnEdition());
        w.select(7);
        w.select(8);
        QVERIFY(w.notes()->document()->isEmpty());
        // The window is never shown, so isVisible() would be false whatever the pane's state.
        // isVisibleTo() tells whether the pane would appear along with the window.
        QVERIFY(!find(w.window, "pNotes")->isVisibleTo(&w.window));
    }

    void selectedRowShowsItsNotesMarkedPastTheCaption() {
        WindowDriver w(editions::notesEdition());
        find<QCheckBox>(w.window, "chkSearchInNotes")->setChecked(true);
        w.searchBox()->setText(QStringLiteral("interruttore"));
        // "Interruttore" is the first word of the notes, within the caption's length + 1:
        // the search starts past it.
        w.select(w.rowOf(QStringLiteral("relè")));
        QCOMPARE(w.notes()->toPlainText(),
                 QStringLiteral("Interruttore comandato elettricamente."));
        // The caption "relè" has four letters, so the search for marks begins at position 5, and
        // "Interruttore" at position 0 is passed over.
        QVERIFY(test::underlinedRuns(*w.notes()->document()).empty());

        w.searchBox()->setText(QStringLiteral("elettricamente"));
        // Goes to a row without notes and back, so that "relè" is newly selected and its notes are
        // filled in again with the new search text.
        w.select(w.rowOf(QStringLiteral("rotore")));
        QVERIFY(w.notes()->document()->isEmpty());
        w.select(w.rowOf(QStringLiteral("relè")));
        // A run is its start and the position after its end: "Interruttore" and a space take 0 to
        // 12, "comandato" and a space 13 to 22, and the fourteen letters of "elettricamente" 23 to
        // 36.
        QCOMPARE(test::underlinedRuns(*w.notes()->document()), (std::vector<test::Run>{{23, 37}}));

        // Two characters, however padded, are too short a search to mark.
        w.searchBox()->setText(QStringLiteral(" el "));
        w.select(w.rowOf(QStringLiteral("rotore")));
        w.select(w.rowOf(QStringLiteral("relè")));
        QCOMPARE(w.notes()->toPlainText(),
                 QStringLiteral("Interruttore comandato elettricamente."));
        QCOMPARE(test::underlinedRuns(*w.notes()->document()), (std::vector<test::Run>{}));
    }

    void oneLanguageNotesCarryTheCaptionAsHeading() {
        const WindowDriver w(editions::notesOneLanguageEdition());
        w.select(w.rowOf(QStringLiteral("relè")));
        QCOMPARE(w.notes()->toPlainText(),
                 QStringLiteral("relè\n\nInterruttore comandato elettricamente."));
        QTextCursor heading(w.notes()->document());
        // charFormat() describes the character before the cursor, so position 1 reads the
        // heading's first letter.
        heading.setPosition(1);
        QCOMPARE(heading.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(qRound(heading.charFormat().fontPointSize()), 11);
    }

    void notesMenuCopiesOnlyASelection() {
        WindowDriver w(editions::notesEdition());
        w.show();
        w.select(w.rowOf(QStringLiteral("relè")));
        auto* menu = find<QMenu>(w.window, "menuNotes");
        auto* copy = find<QAction>(w.window, "miNotesCopy");
        QTest::mousePress(w.notes()->viewport(), Qt::RightButton, {}, QPoint(10, 5));
        QVERIFY(menu->isVisible());
        QVERIFY(!copy->isEnabled());
        menu->hide();
        // The right press that follows must leave this selection in place, since the copy below
        // works on it.
        find<QAction>(w.window, "miSelectAll")->trigger();
        QTest::mousePress(w.notes()->viewport(), Qt::RightButton, {}, QPoint(10, 5));
        QVERIFY(copy->isEnabled());
        menu->hide();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Interruttore comandato elettricamente."));
    }

    void resultsListNeverShowsAHorizontalScrollBar() {
        WindowDriver w(editions::itEnEdition());
        w.show();
        // Two sections of 3000 pixels are far wider than the list, and the policy set next would
        // let an ordinary tree view show its bar. The one-pixel resize makes the list lay itself
        // out again under these conditions.
        w.list()->header()->resizeSection(0, 3000);
        w.list()->header()->resizeSection(1, 3000);
        w.list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w.list()->resize(w.list()->width() - 1, w.list()->height());
        QTRY_VERIFY(!w.list()->horizontalScrollBar()->isVisible());
    }
};

} // namespace glossary

// Q_OBJECT stands in a .cpp here, so the generated .moc has to be included after the class, or its
// slots and meta-object would be undefined.
QTEST_MAIN(glossary::WindowPresentationTest)
#include "WindowPresentationTest.moc"
