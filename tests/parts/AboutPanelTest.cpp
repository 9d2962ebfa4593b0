/*
 * Checks the about panel from outside, through its signals, its named child widgets and its
 * geometry. One data-driven test counts the signals that a single click raises, another sends
 * Escape, and the last reads back texts and position. Each test builds its own client widget and
 * panel, so nothing carries over between them. The signal spies are attached before the input is
 * sent, because a spy counts only what is emitted after it.
 */
#include "app/AboutPanel.h"

#include "WindowTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace glossary {

using test::find;

class AboutPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Anywhere but the logo closes the panel; the logo is a link.
    void clicksCloseOrFollowTheLink_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("closes");
        QTest::addColumn<int>("bareClicks");
        QTest::addColumn<int>("links");
        // Each row expects exactly one of the three signals from its click. The bare area raises
        // only clicked, not closeRequested, so code that handles just closeRequested misses that
        // click.
        QTest::newRow("bare area") << "pAbout" << 0 << 1 << 0;
        QTest::newRow("title") << "lblAboutTitle" << 1 << 0 << 0;
        QTest::newRow("product picture") << "Image1" << 1 << 0 << 0;
        QTest::newRow("logo") << "Image2" << 0 << 0 << 1;
    }

    void clicksCloseOrFollowTheLink() {
        QFETCH(QString, target);
        QWidget client;
        // The client is declared before the panel so that the panel is destroyed first; a parent
        // widget deletes the children it still has, and this one lives on the stack.
        client.resize(800, 800);
        AboutPanel panel(&client);
        panel.move(0, 0);
        panel.show();
        client.show();
        QSignalSpy closes(&panel, &AboutPanel::closeRequested);
        QSignalSpy bareClicks(&panel, &AboutPanel::clicked);
        QSignalSpy links(&panel, &AboutPanel::logoActivated);
        QWidget* clicked = target == QStringLiteral("pAbout")
                               ? static_cast<QWidget*>(&panel)
                               : find(panel, target.toLatin1().constData());
        const QPoint at = clicked == &panel ? QPoint(320, 5) : QPoint(3, 3);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, at);
        // QTEST reads the expected value from the named column of the current row, which needs the
        // very type the column was added with, hence the cast to int.
        QTEST(static_cast<int>(closes.count()), "closes");
        QTEST(static_cast<int>(bareClicks.count()), "bareClicks");
        QTEST(static_cast<int>(links.count()), "links");
    }

    void escapeClosesTheShownPanel() {
        QWidget client;
        AboutPanel panel(&client);
        panel.show();
        client.show();
        // Keyboard focus takes effect only in an active window, so the wait comes before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&client));
        panel.setFocus();
        QSignalSpy closes(&panel, &AboutPanel::closeRequested);
        QTest::keyClick(&panel, Qt::Key_Escape);
        QCOMPARE(closes.count(), 1);
    }

    void textsAndPlace() {
        QWidget client;
        AboutPanel panel(&client);
        panel.setTexts({QStringLiteral("Titolo"), QStringLiteral("Descrizione"),
                        QStringLiteral("Edizione"), QStringLiteral("Da"),
                        QStringLiteral("Garanzia")});
        QCOMPARE(find<QLabel>(panel, "lblAboutTitle")->text(), QStringLiteral("Titolo"));
        QCOMPARE(find<QPlainTextEdit>(panel, "memAboutExtraInfo")->toPlainText(),
                 QStringLiteral("Garanzia"));
        // With these numbers 190 becomes the height, half of the remaining 268 is 134, and taking
        // off 22 puts the top at 112.
        panel.centreVertically(190, 458, 22);
        QCOMPARE(panel.geometry().height(), 190);
        QCOMPARE(panel.y(), (458 - 190) / 2 - 22);
    }
};

} // namespace glossary

QTEST_MAIN(glossary::AboutPanelTest)
#include "AboutPanelTest.moc"
