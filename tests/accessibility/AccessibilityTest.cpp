/*
 * Checks what assistive technology gets from the main window: names, descriptions, roles and
 * states of its parts, the column names of its list, and the keys that open the list's menu or
 * copy from it. The tests build a real window on a test edition, work it through its controls or
 * key events, and read the result through Qt's accessibility interfaces or the widgets themselves.
 * Expected words come mostly from the edition's own strings, so a test follows the edition when
 * its wording changes. The helpers before the class gather the spoken texts, activate the window
 * and select a row.
 */
#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/MainWindow.h"
#include "presentation/PointedText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

namespace glossary {

namespace {

using test::find;
using test::switchInterface;

// The window's own controls: everything named on the client area that a user can read or
// operate.
bool isControl(const QWidget& widget, const TfMain& window) {
    // The object name is the key under which a control's texts are gathered, so a widget without
    // one cannot be told apart and is left out.
    if (widget.objectName().isEmpty() || !test::clientArea(window)->isAncestorOf(&widget)) {
        return false;
    }
    // The casts accept derived classes too: QAbstractButton takes in check boxes, radio buttons
    // and push buttons. A named control of a kind not listed here escapes the checks, so a new
    // kind must be added.
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
           qobject_cast<const QTextEdit*>(&widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(&widget) != nullptr ||
           qobject_cast<const QScrollBar*>(&widget) != nullptr ||
           qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           qobject_cast<const QProgressBar*>(&widget) != nullptr ||
           qobject_cast<const QLabel*>(&widget) != nullptr;
}

// What a screen reader hears for every control, by control name.
QMap<QString, QString> spokenTexts(const TfMain& window) {
    QMap<QString, QString> spoken;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (isControl(*widget, window)) {
            // The separator is put in even when a text is empty, so splitting at it gives at least
            // two parts. Two controls with the same object name would share one entry, the later
            // replacing the earlier.
            spoken.insert(widget->objectName(),
                          widget->accessibleName() + u'|' + widget->accessibleDescription());
        }
    }
    return spoken;
}

// Asks the accessibility interface, not the widget's property, so the answer is the name a screen
// reader receives, including one worked out from the widget's content.
QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Qt keeps ownership of the interface; callers must not delete it, and it is valid only while the
// widget lives.
QAccessibleInterface* interfaceOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// The window shown and made active; its start-up about panel stays open.
void activate(TfMain& window) {
    window.show();
    window.activateWindow();
    // On a time-out QVERIFY records the failure and returns from this helper only; the calling
    // test runs on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QAbstractItemView* listWithSelectedRow(const TfMain& window, int row) {
    auto* list = find<QAbstractItemView>(window, "lvResults");
    // In a view that allows selection, making an index current selects it as well, which the menu
    // and copy tests rely on. Rows count from 0, and the current cell is in the first column.
    list->setCurrentIndex(list->model()->index(row, 0));
    return list;
}

} // namespace

// Each test that needs a window builds its own, so language, selection and focus never carry over
// from one test to the next. The clipboard belongs to the whole process, so the test that reads it
// first puts in a known text.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamedAndDescribed() {
        const TfMain window(editions::itEnEdition());
        const QMap<QString, QString> spoken = spokenTexts(window);
        // Without a lower bound, a search that gathered no controls would let the loop below pass
        // without checking anything.
        QVERIFY(spoken.size() > 20);
        for (auto it = spoken.cbegin(); it != spoken.cend(); ++it) {
            const QStringList parts = it.value().split(u'|');
            QVERIFY2(!parts[0].isEmpty(), qPrintable(it.key() + QStringLiteral(" has no name")));
            // The second part exists even for a control without a description, as an empty string,
            // so reading it is within bounds.
            QVERIFY2(!parts[1].isEmpty(),
                     qPrintable(it.key() + QStringLiteral(" has no description")));
        }
    }

    // Takes the spoken texts in the first language, switches to the second and back, and compares
    // the three states.
    void namesFollowTheInterfaceLanguage() {
        const Edition& edition = editions::itEnEdition();
        const TfMain window(edition);
        auto* search = find<QLineEdit>(window, "EditSearch");
        const QMap<QString, QString> spokenA = spokenTexts(window);
        // The search box has no words of its own and is named by the text of the search button.
        QCOMPARE(accessibleName(search), edition.interfaceA.SearchButtonText);

        switchInterface(window, true);
        QCOMPARE(accessibleName(search), edition.interfaceB.SearchButtonText);
        QCOMPARE(find(window, "chkOnTop")->accessibleDescription(),
                 edition.interfaceB.InterfaceText);
        const QMap<QString, QString> spokenB = spokenTexts(window);
        // Name and description are compared as one string, so a change in either is enough. Only
        // these controls are required to differ; others may read the same in both languages.
        for (const char* name : {"lvResults", "EditSearch", "btnSearch1", "chkWholeWordsOnly",
                                 "chkSearchInLang1", "rbIntLang1", "chkOnTop", "imgInfo"}) {
            QVERIFY2(spokenA.value(QString::fromLatin1(name)) !=
                         spokenB.value(QString::fromLatin1(name)),
                     name);
        }

        switchInterface(window, false);
        // Compares the whole map, so a single control that kept its English text, or one that came
        // or went, fails the test.
        QCOMPARE(spokenTexts(window), spokenA);
    }

    // The buttons of the window's own caption bar speak the interface language too.
    void captionButtonsFollowTheInterfaceLanguage() {
        const Edition& edition = editions::itEnEdition();
        const TfMain window(edition);
        // Collects three texts for each of the four buttons, twelve in all, reading the widgets
        // afresh at every call so that the same lambda serves after each switch.
        const auto spoken = [&window] {
            QStringList texts;
            for (const char* name : {"skinSystemButton", "skinRollUpButton", "skinMinimiseButton",
                                     "skinCloseButton"}) {
                QWidget* button = find(window, name);
                texts << accessibleName(button) << button->accessibleDescription()
                      << button->toolTip();
            }
            return texts;
        };
        // Must list the buttons in the same order as the lambda above: for each one its name, the
        // window title as description, and the name again as tooltip.
        const auto expected = [](const InterfaceStrings& strings, const QString& title) {
            QStringList texts;
            for (const QString& name : {strings.SystemMenuText, strings.RollUpText,
                                        strings.MinimiseText, strings.CloseText}) {
                texts << name << title << name;
            }
            return texts;
        };
        QCOMPARE(spoken(), expected(edition.interfaceA, edition.constants.AppTitleIntA));
        // The comparison above accepts whatever the edition says; the literal also pins the
        // wording, and with it that the first interface is the Italian one.
        QCOMPARE(spoken().first(), QStringLiteral("Menu di sistema"));
        switchInterface(window, true);
        QCOMPARE(spoken(), expected(edition.interfaceB, edition.constants.AppTitleIntB));
        QCOMPARE(spoken().first(), QStringLiteral("System menu"));
        switchInterface(window, false);
        QCOMPARE(spoken(), expected(edition.interfaceA, edition.constants.AppTitleIntA));
    }

    // A screen reader follows the focus only inside a window that is active: the main window
    // is the frame, and no part inside it may pass for another frame.
    void theWindowIsOneActiveFrame() {
        const Edition& edition = editions::itEnEdition();
        TfMain window(edition);
        QAccessibleInterface* frame = interfaceOf(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), edition.constants.AppTitleIntA);
        // Checked before the window is shown, so that the active state found afterwards is known
        // to come from the activation. The same interface is read both times, as it reports the
        // current state.
        QVERIFY(!frame->state().active);
        activate(window);
        QVERIFY(frame->state().active);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const QAccessible::Role role = interfaceOf(widget)->role();
            QVERIFY2(role != QAccessible::Window && role != QAccessible::Border,
                     qPrintable(widget->objectName()));
        }
    }

    void partsTellWhatTheyAre_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QAccessible::Role>("role");
        for (const char* panel : {"skinCaption", "pResults", "pSearch", "pOptions", "pNotes"}) {
            QTest::newRow(panel) << QString::fromLatin1(panel) << QAccessible::Client;
        }
        QTest::newRow("about panel") << "pAbout" << QAccessible::Dialog;
        QTest::newRow("maker's logo") << "Image2" << QAccessible::Link;
        QTest::newRow("information picture") << "imgInfo" << QAccessible::Button;
        // Qt gives a plain label the role StaticText, so this row fails if the count label falls
        // back to the default.
        QTest::newRow("count label") << "lblResultsCount" << QAccessible::Notification;
    }

    void partsTellWhatTheyAre() {
        QFETCH(QString, part);
        QFETCH(QAccessible::Role, role);
        const TfMain window(editions::itEnEdition());
        // The window is never shown here: the roles must be right from its construction on.
        QCOMPARE(interfaceOf(find(window, qPrintable(part)))->role(), role);
    }

    // The about panel is a window of its own to a screen reader: it must be active with the
    // window, or the focus inside it would go unspoken.
    void theAboutPanelIsADialogActiveWithTheWindow() {
        const Edition& edition = editions::itEnEdition();
        TfMain window(edition);
        QAccessibleInterface* about = interfaceOf(find(window, "pAbout"));
        // The edition's text may have spaces around it for display; the spoken name must not.
        QCOMPARE(about->text(QAccessible::Name), edition.interfaceA.AboutText.trimmed());
        QVERIFY(!about->state().active);
        activate(window);
        QVERIFY(about->state().active);
        // Active alone is not enough: the focus must also be on the panel itself once the window
        // is active.
        QVERIFY(about->state().focused);
        QStringList read;
        for (int i = 0; i < about->childCount(); ++i) {
            // Reads only the panel's direct children, so the title and the edition kind must not
            // be nested any deeper.
            read << about->child(i)->text(QAccessible::Name);
        }
        const QString editionKind = edition.constants.EditionKindIntA;
        QVERIFY(read.contains(edition.constants.AppTitleIntA));
        // Only the beginning is compared, as the line may go on after the edition kind.
        QVERIFY(std::any_of(read.cbegin(), read.cend(),
                            [&](const QString& text) { return text.startsWith(editionKind); }));
    }

    // The count label is read as it shows the count, and by what it is for while empty.
    void theCountLabelIsNamedByItsText() {
        const Edition& edition = editions::itEnEdition();
        test::WindowDriver w(edition);
        QWidget* label = find(w.window, "lblResultsCount");
        QCOMPARE(accessibleName(label), edition.interfaceA.MatchesText.trimmed());
        // The order matters: the loop ends in the second language, which is why the last check of
        // this test expects the text of interfaceB.
        for (const bool interfaceB : {false, true}) {
            switchInterface(w.window, interfaceB);
            // One text that is found and one that is not: the label must show something, and be
            // named by it, in both cases.
            for (const QString& searched : {QStringLiteral("motore"), QStringLiteral("xyzqw")}) {
                w.search(searched);
                QVERIFY(!w.label().isEmpty());
                QCOMPARE(accessibleName(label), w.label());
            }
        }
        // Changing a search option puts the window back to browsing, which empties the label, so
        // its name must return to the text for its purpose.
        QTest::keyClick(find(w.window, "chkWholeWordsOnly"), Qt::Key_Space);
        QVERIFY(w.label().isEmpty());
        QCOMPARE(accessibleName(label), edition.interfaceB.MatchesText.trimmed());
    }

    // The list is a table whose columns are named by their languages, in the interface
    // language and in the order the list shows them.
    void listColumnsAreNamedByTheirLanguages_data() {
        QTest::addColumn<bool>("interfaceB");
        QTest::addColumn<bool>("lang2First");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("Italian interface") << false << false << QStringList{"Italiano", "Inglese"};
        QTest::newRow("Italian interface, English first")
            << false << true << QStringList{"Inglese", "Italiano"};
        QTest::newRow("English interface") << true << false << QStringList{"Italian", "English"};
        QTest::newRow("English interface, English first")
            << true << true << QStringList{"English", "Italian"};
    }

    void listColumnsAreNamedByTheirLanguages() {
        QFETCH(bool, interfaceB);
        QFETCH(bool, lang2First);
        QFETCH(QStringList, columns);
        const TfMain window(editions::itEnEdition());
        // The order is chosen before the language is switched, so the switch must also leave the
        // chosen order in place.
        if (lang2First) {
            find<QRadioButton>(window, "rbDisplayOrder2")->click();
        }
        switchInterface(window, interfaceB);
        QAccessibleTableInterface* table = interfaceOf(test::listOf(window))->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->columnCount(), 2);
        // The inner parentheses keep the commas of the braced list from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QStringList{table->columnDescription(0), table->columnDescription(1)}), columns);
    }

    void menuKeysOpenTheResultsMenu_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The key travels through the table as an int and is cast back to Qt::Key where it is
        // pressed.
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void menuKeysOpenTheResultsMenu() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        TfMain window(editions::itEnEdition());
        window.show();
        auto* menu = find<QMenu>(window, "menuResults");
        auto* list = find<QAbstractItemView>(window, "lvResults");

        // With no row selected there is nothing for the menu to act on, so the key must leave it
        // closed.
        list->clearSelection();
        QTest::keyClick(list, Qt::Key(key), modifiers);
        QVERIFY(!menu->isVisible());

        listWithSelectedRow(window, 2);
        QTest::keyClick(list, Qt::Key(key), modifiers);
        // The menu is checked right after the key click, so it has to open without waiting for a
        // choice; a menu run in its own event loop would hold the test here.
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // With the pointer last over the second column, the pointed text differs from the current
    // cell that the list's own copy would take.
    void ctrlCCopiesThePointedTextOfTheSelectedRow() {
        TfMain window(editions::itEnEdition());
        window.show();
        // A known text on the clipboard makes a Ctrl+C that copies nothing show up as a failure.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QAbstractItemView* list = listWithSelectedRow(window, 3);
        // Five pixels past the first column's edge: with a first column 200 wide the pointer is at
        // x = 205, inside the second.
        const int secondColumnX = test::columnWidthOf(window, 0) + 5;
        // The pointer is near the top of the list while the selected row is the fourth. Its height
        // does not enter the expected text, which is worked out from x and the column width alone.
        QTest::mouseMove(list->viewport(), QPoint(secondColumnX, 5));
        const std::optional<QString> expected =
            pointedText(*list, secondColumnX, test::columnWidthOf(window, 0));
        // Must come before the value is read below: there may be no pointed text at all.
        QVERIFY(expected.has_value());
        // Makes sure that the two candidates differ; if they were equal, the final comparison
        // could not tell the pointed text from the list's own copy.
        QVERIFY(*expected != list->currentIndex().data().toString());

        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), *expected);
    }
};

} // namespace glossary

// Supplies main() with an application object and runs the private slots as tests. The .moc file
// has to be included because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(glossary::AccessibilityTest)
#include "AccessibilityTest.moc"
