/*
 * Checks the search row as its owner sees it: the layout worked out from the given texts and
 * widths, and the signals for a search, a change of display order and dropped text. The tests
 * build a SearchRow on a plain QWidget that is never shown, act on its child widgets by name and
 * compare geometry, text or signal counts.
 */
#include "app/SearchRow.h"

#include "WindowTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace glossary {

using test::find;

class SearchRowTest : public QObject {
    Q_OBJECT

private slots:
    // The box takes what the button and the two orders leave; the interface's own language
    // first stands next to the button.
    void rowIsLaidOutForTheInterface_data() {
        QTest::addColumn<bool>("lang1First");
        QTest::addColumn<bool>("oneLanguage");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<QString>("nearer");
        // With two languages the box gets 500 - 160 - 60 - 34 = 246. Both interfaces give the same
        // width; only the order button standing nearer changes.
        QTest::newRow("interface A")
            << true << false << 500 - 2 * 80 - 60 - 34 << "rbDisplayOrder1";
        QTest::newRow("interface B")
            << false << false << 500 - 2 * 80 - 60 - 34 << "rbDisplayOrder2";
        // With one language no room is kept for the order buttons, so the box grows to 500 - 60 -
        // 10 = 430.
        QTest::newRow("one language") << true << true << 500 - 60 - 10 << "rbDisplayOrder1";
    }

    void rowIsLaidOutForTheInterface() {
        QFETCH(bool, lang1First);
        QFETCH(bool, oneLanguage);
        QFETCH(QString, nearer);
        QWidget client;
        SearchRow row(&client);
        // The 60 is the button's width and the 80 the width of one order label; 500 is the width
        // of the whole row.
        row.setTexts({QStringLiteral("Cerca"),
                      60,
                      {QStringLiteral("Italiano"), QStringLiteral("Inglese"), 80},
                      QStringLiteral("-"),
                      lang1First},
                     500, oneLanguage);
        auto* box = find<QLineEdit>(row, "EditSearch");
        auto* button = find<QPushButton>(row, "btnSearch1");
        QTEST(box->width(), "boxWidth");
        QCOMPARE(button->geometry(), QRect(box->width() + 6, 2, 60, 19));
        QCOMPARE(button->text(), QStringLiteral("Cerca"));
        auto* next = find<QRadioButton>(row, nearer.toLatin1().constData());
        // For a box of 246 the button starts at 252 and the nearer order button at 316. With one
        // language they start at 436 and 500, which puts the order button just past the row's end.
        QCOMPARE(next->x(), button->x() + 64);
        // Ten more than the label width of 80 passed in.
        QCOMPARE(next->width(), 90);
        QCOMPARE(find<QRadioButton>(row, "rbDisplayOrder1")->text(),
                 QStringLiteral("Italiano-Inglese"));
        QCOMPARE(find<QRadioButton>(row, "rbDisplayOrder2")->text(),
                 QStringLiteral("Inglese-Italiano"));
    }

    void enterAndTheButtonBothAskForASearch() {
        QWidget client;
        SearchRow row(&client);
        QSignalSpy requested(&row, &SearchRow::searchRequested);
        QTest::keyClick(find<QLineEdit>(row, "EditSearch"), Qt::Key_Return);
        find<QPushButton>(row, "btnSearch1")->click();
        QCOMPARE(requested.count(), 2);
    }

    void displayOrderFollowsTheCheckedButtonAndIsReported() {
        QWidget client;
        SearchRow row(&client);
        QSignalSpy second(&row, &SearchRow::displayOrder2Chosen);
        QSignalSpy first(&row, &SearchRow::displayOrder1Chosen);
        QCOMPARE(row.displayOrder(), DisplayOrder::Lang1First);
        find<QRadioButton>(row, "rbDisplayOrder2")->click();
        QCOMPARE(row.displayOrder(), DisplayOrder::Lang2First);
        // The click also unchecks the first button, yet only the newly checked one may report.
        QCOMPARE(second.count(), 1);
        QCOMPARE(first.count(), 0);
    }

    void droppedTextIsHandedOnAndTheBoxLeftAlone() {
        QWidget client;
        SearchRow row(&client);
        row.setText(QStringLiteral("typed"));
        QSignalSpy dropped(&row, &SearchRow::textDropped);
        QVERIFY(test::dropText(*find<QLineEdit>(row, "EditSearch"), QStringLiteral("relè"),
                               Qt::CopyAction));
        // The row passes the text on in its signal and keeps "typed" in the box, so what to do
        // with the drop is left to the receiver.
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).toString(), QStringLiteral("relè"));
        QCOMPARE(row.text(), QStringLiteral("typed"));
    }

    void aRunningTimerIsNotRestarted() {
        QWidget client;
        SearchRow row(&client);
        auto* timer = find<QTimer>(row, "timerListViewSearch");
        row.startListViewTimer();
        // Restarting a running QTimer would normally register it under a new id, so an unchanged
        // id shows that the second start did nothing and the first deadline still holds.
        const int id = timer->timerId();
        row.startListViewTimer();
        QCOMPARE(timer->timerId(), id);
        row.stopListViewTimer();
        QVERIFY(!timer->isActive());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::SearchRowTest)
#include "SearchRowTest.moc"
