// The whole window worked from the keyboard alone, as a person without a mouse works it.
#include "KeyboardSession.h"
#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/MainWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace glossary {

namespace {

using test::ActiveWindow;
using test::find;
using test::focusName;
using test::press;

// Takes the web addresses the window asks the desktop to open, so none is opened.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Tab (or Shift+Tab) from the focus until it comes back, naming each control it passes.
QStringList tabWalk(Qt::KeyboardModifiers modifiers) {
    const QString start = focusName();
    QStringList walk{start};
    for (int step = 0; step < 40; ++step) {
        press(Qt::Key_Tab, modifiers);
        if (focusName() == start) {
            return walk;
        }
        walk << focusName();
    }
    return walk << QStringLiteral("(no way back)");
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void escapeClosesTheAboutPanel() {
        TfMain window(editions::itEnEdition());
        QWidget* about = find(window, "pAbout");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(about->isVisible());
        // The working controls are disabled; the panel holds the focus, so a screen reader
        // reads it.
        QVERIFY(about->hasFocus());
        press(Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        QVERIFY(!find<QTimer>(window, "timerAbout")->isActive());
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));

        // Escape with the panel closed leaves everything as it is.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mot"));
        press(Qt::Key_Escape);
        QCOMPARE(find<QLineEdit>(window, "EditSearch")->text(), QStringLiteral("mot"));
        QVERIFY(!about->isVisible());
    }

    void tabReachesTheMakersLinkOnTheAboutPanel() {
        UrlCatcher catcher;
        ActiveWindow w(editions::itEnEdition());
        find<QAction>(w.window, "miAbout")->trigger();
        QWidget* about = find(w.window, "pAbout");
        QVERIFY(about->isVisible());
        for (int step = 0; step < 8 && focusName() != QLatin1String("Image2"); ++step) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(focusName(), QStringLiteral("Image2"));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            press(key);
        }
        const QUrl maker(w.edition.constants.WebAddress);
        QCOMPARE(catcher.opened, (QList<QUrl>{maker, maker}));
        // Opening the link leaves the panel open; Escape still closes it.
        QVERIFY(about->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!about->isVisible());
    }

    // Assistive technology presses the pictures that act as a click does.
    void pressActionsOfThePicturesAct() {
        UrlCatcher catcher;
        ActiveWindow w(editions::itEnEdition());
        const auto press = [&w](const char* name) {
            QAccessibleActionInterface* actions =
                QAccessible::queryAccessibleInterface(find(w.window, name))->actionInterface();
            QVERIFY(actions != nullptr);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        QWidget* about = find(w.window, "pAbout");
        press("imgInfo");
        QVERIFY(about->isVisible());
        press("Image2");
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(w.edition.constants.WebAddress)});
        // The information picture is locked while the panel is open, as for the mouse.
        press("imgInfo");
        QVERIFY(about->isVisible());
    }

    // A menu is in the tree while it is open, under the part it belongs to: a screen reader
    // can read all its items, not only the one that has the focus. (Qt keeps the application as
    // the menu's own parent, as for every window of its own.)
    void openMenusAreInTheTree_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("part");
        QTest::newRow("system menu") << "EditSearch" << int(Qt::Key_Space) << "menuSystem"
                                     << "";
        QTest::newRow("list menu") << "lvResults" << int(Qt::Key_Menu) << "menuResults"
                                   << "pResults";
    }

    void openMenusAreInTheTree() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, part);
        ActiveWindow w(editions::itEnEdition());
        QWidget* owner = part.isEmpty() ? &w.window : find(w.window, qPrintable(part));
        QAccessibleInterface* ownerInterface = QAccessible::queryAccessibleInterface(owner);
        auto* opened = find<QMenu>(w.window, qPrintable(menu));
        QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(opened);
        const int closedChildren = ownerInterface->childCount();
        QCOMPARE(ownerInterface->indexOfChild(menuInterface), -1);

        find(w.window, qPrintable(from))->setFocus();
        press(Qt::Key(key), key == Qt::Key_Space ? Qt::AltModifier : Qt::NoModifier);
        QTRY_VERIFY(opened->isVisible());
        QCOMPARE(ownerInterface->childCount(), closedChildren + 1);
        const int index = ownerInterface->indexOfChild(menuInterface);
        QCOMPARE(ownerInterface->child(index), menuInterface);
        QCOMPARE(menuInterface->role(), QAccessible::PopupMenu);
        QVERIFY(menuInterface->childCount() > 0);

        press(Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        QCOMPARE(ownerInterface->childCount(), closedChildren);
    }

    void altSpaceOpensTheSystemMenu() {
        ActiveWindow w(editions::itEnEdition());
        auto* menu = find<QMenu>(w.window, "menuSystem");
        QWidget* about = find(w.window, "pAbout");

        press(Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));

        // About..., then Escape; then Close ends the window.
        press(Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        press(Qt::Key_Down);
        QCOMPARE(menu->activeAction(), find<QAction>(w.window, "miAbout"));
        press(Qt::Key_Return);
        QTRY_VERIFY(about->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!about->isVisible());

        press(Qt::Key_Space, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        press(Qt::Key_Up);
        QCOMPARE(menu->activeAction(), find<QAction>(w.window, "miClose"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!w.window.isVisible());
    }

    // Radio buttons of one group are one stop, entered at the checked one; controls the
    // edition does not offer are passed over. The language boxes are visited as they stand:
    // the English interface shows English above Italian.
    void tabWalksEveryControlInTheFormsOrder_data() {
        QTest::addColumn<bool>("interfaceB");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Italian interface")
            << false << QStringList{"lvResults",        "EditSearch",        "btnSearch1",
                                    "rbDisplayOrder1",  "chkWholeWordsOnly", "chkCaseSensitive",
                                    "chkIgnoreAccents", "chkSearchInLang1",  "chkSearchInLang2",
                                    "rbIntLang1",       "chkOnTop"};
        QTest::newRow("English interface")
            << true << QStringList{"lvResults",        "EditSearch",        "btnSearch1",
                                   "rbDisplayOrder1",  "chkWholeWordsOnly", "chkCaseSensitive",
                                   "chkIgnoreAccents", "chkSearchInLang2",  "chkSearchInLang1",
                                   "rbIntLang2",       "chkOnTop"};
    }

    void tabWalksEveryControlInTheFormsOrder() {
        QFETCH(bool, interfaceB);
        QFETCH(QStringList, expected);
        ActiveWindow w(editions::itEnEdition());
        test::switchInterface(w.window, interfaceB);
        w.list()->setFocus();
        QCOMPARE(tabWalk({}), expected);

        QStringList backwards{expected.first()};
        for (qsizetype i = expected.size() - 1; i > 0; --i) {
            backwards << expected[i];
        }
        QCOMPARE(tabWalk(Qt::ShiftModifier), backwards);
    }

    // Enter presses the search button from any control, as a form's default button; once.
    void enterPressesTheSearchButtonFromAnyControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        for (const char* control : {"EditSearch", "btnSearch1", "lvResults", "chkWholeWordsOnly",
                                    "rbDisplayOrder1", "rbIntLang1", "chkOnTop"}) {
            QTest::addRow("%s, Return", control)
                << QString::fromLatin1(control) << int(Qt::Key_Return);
        }
        for (const char* control : {"EditSearch", "chkCaseSensitive"}) {
            QTest::addRow("%s, keypad Enter", control)
                << QString::fromLatin1(control) << int(Qt::Key_Enter);
        }
    }

    void enterPressesTheSearchButtonFromAnyControl() {
        QFETCH(QString, control);
        QFETCH(int, key);
        ActiveWindow w(editions::itEnEdition());
        // Too short a text: each search tells so in a message box of its own.
        w.searchBox()->setText(QStringLiteral("m"));
        find(w.window, qPrintable(control))->setFocus();
        test::MessageBoxWatcher watcher;
        press(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(watcher.texts, QStringList{w.messages().msgMinSearchLength});
    }

    // Escape, the keyboard's way out of the about panel, returns the focus where it was; the
    // panel's other ways out leave it in the search box, as designed.
    void escapeFromTheAboutPanelReturnsTheFocus_data() {
        QTest::addColumn<QString>("control");
        for (const char* control : {"lvResults", "btnSearch1", "chkCaseSensitive", "chkOnTop"}) {
            QTest::newRow(control) << QString::fromLatin1(control);
        }
    }

    void escapeFromTheAboutPanelReturnsTheFocus() {
        QFETCH(QString, control);
        ActiveWindow w(editions::itEnEdition());
        auto* about = find<QAction>(w.window, "miAbout");
        find(w.window, qPrintable(control))->setFocus();
        about->trigger();
        QCOMPARE(focusName(), QStringLiteral("pAbout"));
        press(Qt::Key_Escape);
        QCOMPARE(focusName(), control);

        about->trigger();
        test::CloseAboutPanel(w.window);
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));
    }

    void everyStopIsWorkedByItsKeys() {
        ActiveWindow w(editions::itEnEdition());
        for (const char* name :
             {"chkWholeWordsOnly", "chkCaseSensitive", "chkIgnoreAccents", "chkSearchInLang1"}) {
            auto* box = find<QCheckBox>(w.window, name);
            box->setFocus();
            const bool before = box->isChecked();
            press(Qt::Key_Space);
            QVERIFY2(box->isChecked() != before, name);
            press(Qt::Key_Space);
            QVERIFY2(box->isChecked() == before, name);
        }

        // An arrow moves to the other display order; the list follows.
        const QString firstBefore = w.cell(0, 0);
        find(w.window, "rbDisplayOrder1")->setFocus();
        press(Qt::Key_Right);
        QVERIFY(find<QRadioButton>(w.window, "rbDisplayOrder2")->isChecked());
        QVERIFY(w.cell(0, 0) != firstBefore);
        // The focus goes back to the search box, as after a click, ready for typing.
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));
        find(w.window, "rbDisplayOrder2")->setFocus();
        press(Qt::Key_Left);
        QVERIFY(find<QRadioButton>(w.window, "rbDisplayOrder1")->isChecked());
        QCOMPARE(w.cell(0, 0), firstBefore);

        // An arrow switches the interface language.
        const QString titleA = w.window.windowTitle();
        find(w.window, "rbIntLang1")->setFocus();
        press(Qt::Key_Down);
        QCOMPARE(w.window.windowTitle(), w.edition.constants.AppTitleIntB);
        press(Qt::Key_Up);
        QCOMPARE(w.window.windowTitle(), titleA);
    }

    void searchFromTheKeyboardAndWorkTheList() {
        ActiveWindow w(editions::itEnEdition());
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("motore"));
        press(Qt::Key_Return);
        QVERIFY(!find<QLabel>(w.window, "lblResultsCount")->text().isEmpty());
        const int rows = w.list()->model()->rowCount();
        QVERIFY(rows > 2);
        for (int row = 0; row < rows; ++row) {
            QVERIFY(w.cell(row, 0).contains(QStringLiteral("motore")));
        }
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));

        // The search button, from the keyboard, searches too.
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("btnSearch1"));
        press(Qt::Key_Space);
        QCOMPARE(w.list()->model()->rowCount(), rows);
        QCOMPARE(focusName(), QStringLiteral("EditSearch"));

        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("lvResults"));
        QCOMPARE(w.list()->currentIndex().row(), 0);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(w.list()->currentIndex().row(), 2);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), w.cell(2, 0));

        auto* menu = find<QMenu>(w.window, "menuResults");
        press(Qt::Key_Menu);
        QVERIFY(menu->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lvResults"));
    }

    // Left and Right choose the column that Ctrl+C copies; a move of the pointer over the list
    // chooses it again, until the keyboard chooses once more.
    void leftAndRightChooseTheCopiedColumn() {
        ActiveWindow w(editions::itEnEdition());
        QClipboard* clipboard = QGuiApplication::clipboard();
        w.list()->setFocus();
        press(Qt::Key_Down);
        const int row = w.currentRow();
        const auto copied = [&] {
            clipboard->setText(QStringLiteral("before"));
            press(Qt::Key_C, Qt::ControlModifier);
            return clipboard->text();
        };
        QCOMPARE(copied(), w.cell(row, 0));
        press(Qt::Key_Right);
        QCOMPARE(w.currentRow(), row);
        QCOMPARE(copied(), w.cell(row, 1));
        w.pointerMovesTo(w.pointIn(row, 5));
        QCOMPARE(copied(), w.cell(row, 0));
        press(Qt::Key_Left);
        press(Qt::Key_Right);
        QCOMPARE(copied(), w.cell(row, 1));
        // The column stays chosen from row to row.
        press(Qt::Key_Down);
        QCOMPARE(copied(), w.cell(row + 1, 1));
    }

    void notesPaneIsReachedAndItsMenuOpens_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void notesPaneIsReachedAndItsMenuOpens() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ActiveWindow w(editions::notesEdition());
        auto* notes = find<QTextEdit>(w.window, "reNotes");
        auto* menu = find<QMenu>(w.window, "menuNotes");
        auto* copy = find<QAction>(w.window, "miNotesCopy");
        w.list()->setFocus();
        for (int row = 0; w.cell(row, 0) != QStringLiteral("relè"); ++row) {
            press(Qt::Key_Down);
        }
        const QString text = QStringLiteral("Interruttore comandato elettricamente.");
        QCOMPARE(notes->toPlainText(), text);

        // Backwards from the list, the notes are the last stop of the form.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("reNotes"));

        press(Qt::Key(key), modifiers);
        QVERIFY(menu->isVisible());
        QVERIFY(!copy->isEnabled());
        press(Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(focusName(), QStringLiteral("reNotes"));

        // Without a selection Ctrl+C leaves the clipboard alone; with one it copies plain text.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_End, Qt::ShiftModifier);
        press(Qt::Key(key), modifiers);
        QVERIFY(menu->isVisible());
        QVERIFY(copy->isEnabled());
        press(Qt::Key_Escape);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::KeyboardTest)
#include "KeyboardTest.moc"
