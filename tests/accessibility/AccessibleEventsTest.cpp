// What a screen reader is told while the window is worked from the keyboard: the accessibility
// events, recorded in the process. Runs where Qt's accessibility is live
// (tests/screen-reader/session.sh).
#include "AccessibleEventSpy.h"
#include "KeyboardSession.h"
#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

namespace glossary {

namespace {

using test::ActiveWindow;
using test::find;
using test::focusName;
using test::press;

} // namespace

class AccessibleEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no accessibility bridge", 10000);
    }

    // The count is what a search answers while the focus stays in the search box: it is
    // announced each time a search paints it, the same count again too, in either language.
    void theCountIsAnnounced_data() {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("interfaceB");
        QTest::newRow("matches") << "motore" << false;
        QTest::newRow("matches, English") << "motor" << true;
        QTest::newRow("no match") << "xyzqw" << false;
        QTest::newRow("no match, English") << "xyzqw" << true;
    }

    void theCountIsAnnounced() {
        QFETCH(QString, searched);
        QFETCH(bool, interfaceB);
        ActiveWindow w(editions::itEnEdition());
        test::switchInterface(w.window, interfaceB);
        for (int repeat = 0; repeat < 2; ++repeat) {
            const test::AccessibleEventSpy spy;
            w.search(searched);
            const auto announced = spy.of(QAccessible::ObjectShow);
            QCOMPARE(announced.size(), 1);
            QCOMPARE(announced.first().senderName, QStringLiteral("lblResultsCount"));
            QCOMPARE(announced.first().name, w.label());
        }
        // Browsing empties the label, and nothing is said.
        const test::AccessibleEventSpy spy;
        QTest::keyClick(find(w.window, "chkWholeWordsOnly"), Qt::Key_Space);
        QVERIFY(w.label().isEmpty());
        QVERIFY(spy.of(QAccessible::ObjectShow).isEmpty());
    }

    // Focus events come only from the control that holds the focus: a screen reader speaks
    // each one, so one from the list while the caret stays in the search box misleads.
    void focusEventsComeOnlyFromTheFocus_data() {
        QTest::addColumn<int>("step");
        // Qt tells of the focus leaving a control that a long operation locks: the control
        // the keyboard was in, and the one it ends in, are the only ones spoken.
        QTest::addColumn<QStringList>("spoken");
        const QString box = QStringLiteral("EditSearch");
        QTest::newRow("typing in the search box") << int(Typing) << QStringList{};
        QTest::newRow("Enter in the search box") << int(EnterInBox) << QStringList{box, box};
        const QStringList fromOrder{QStringLiteral("rbDisplayOrder1"), box};
        QTest::newRow("display order from the keyboard") << int(OrderByKey) << fromOrder;
        QTest::newRow("display order after a search") << int(OrderAfterSearch) << fromOrder;
    }

    void focusEventsComeOnlyFromTheFocus() {
        QFETCH(int, step);
        QFETCH(QStringList, spoken);
        ActiveWindow w(editions::itEnEdition());
        if (step == OrderAfterSearch) {
            w.search(QStringLiteral("motore"));
        }
        if (step == OrderByKey || step == OrderAfterSearch) {
            find(w.window, "rbDisplayOrder1")->setFocus();
        }
        const test::AccessibleEventSpy spy;
        switch (step) {
        case Typing:
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("trasf"));
            QTRY_VERIFY(w.cell(w.currentRow(), 0).startsWith(QStringLiteral("trasf")));
            QVERIFY(w.currentRow() > 0);
            break;
        case EnterInBox:
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("motore"));
            press(Qt::Key_Return);
            QVERIFY(!w.label().isEmpty());
            break;
        case OrderByKey:
        case OrderAfterSearch:
            press(Qt::Key_Right);
            QVERIFY(test::displayOrderOf(w.window) == DisplayOrder::Lang2First);
            break;
        }
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));
        QCOMPARE(spy.focusSenders(), spoken);
    }

    // Every move in the list speaks the current cell: Up and Down keep the column, Left and
    // Right choose it.
    void movesInTheListSpeakTheCurrentCell() {
        ActiveWindow w(editions::itEnEdition());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("lvResults"));
        const struct {
            Qt::Key key;
            int row;
            int column;
        } moves[] = {{Qt::Key_Down, 1, 0},
                     {Qt::Key_Right, 1, 1},
                     {Qt::Key_Down, 2, 1},
                     {Qt::Key_Left, 2, 0},
                     {Qt::Key_Up, 1, 0}};
        for (const auto& move : moves) {
            const test::AccessibleEventSpy spy;
            press(move.key);
            QCOMPARE(w.currentRow(), move.row);
            const auto focus = spy.of(QAccessible::Focus);
            QCOMPARE(focus.size(), 1);
            QCOMPARE(focus.last().name, w.cell(move.row, move.column));
            QCOMPARE(spy.focusSenders(), QStringList{QStringLiteral("lvResults")});
        }
    }

private:
    enum Step { Typing, EnterInBox, OrderByKey, OrderAfterSearch };
};

} // namespace glossary

QTEST_MAIN(glossary::AccessibleEventsTest)
#include "AccessibleEventsTest.moc"
