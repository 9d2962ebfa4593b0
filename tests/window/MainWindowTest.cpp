/*
 * Drives the main window through its real controls, which are looked up by object name, and checks
 * places, texts, titles, the about panel and the window's own caption. Each test builds an
 * edition, changes its constants where needed and constructs a TfMain from it. Tests of layout and
 * texts leave the window unshown and ask isVisibleTo; tests of activation, clicks and native
 * titles show it and wait for the window system first. The first activation opens the about panel,
 * which disables other controls, so several tests close it before they go on. The application's
 * display name, the override cursor and the URL handlers are shared by the whole process.
 */
#include "app/MainWindow.h"

#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/CaptionBar.h"
#include "app/FormLayout.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <QtTest>

namespace glossary {

namespace {

using test::find;
using test::switchInterface;

// The title the window system gets when Qt passes a title on to a native window: Qt's
// platform windows append " — " and the application's display name, as it is at that moment,
// to a title that does not already end with it.
QString nativeTitle(const QString& title) {
    const QString displayName = QGuiApplication::applicationDisplayName();
    // A title equal to the display name comes back unchanged. If a switch changed the title and
    // left the display name behind, the result would be the new caption, a dash and the old
    // caption.
    return title.endsWith(displayName) ? title : title + QStringLiteral(" \u2014 ") + displayName;
}

// The native title of a shown window, followed through every later change of its title.
class NativeTitleWatcher : public QObject {
public:
    // The starting title is worked out here, so the window must already have its native QWindow
    // when the watcher is made.
    explicit NativeTitleWatcher(const QWindow& window) : title(nativeTitle(window.title())) {
        // The lambda runs at the moment of the change and uses the display name in force then. A
        // window that set its title before the display name would therefore leave a wrong title
        // here, even if both were right in the end.
        connect(&window, &QWindow::windowTitleChanged, this,
                [this](const QString& changed) { title = nativeTitle(changed); });
    }

    QString title;
};

// Shows the window, closes the about panel of the first activation and opens it again from
// the system menu: open on request, tall enough to show the warranty notice.
void showWithTheAboutPanelOpen(TfMain& window) {
    window.show();
    window.activateWindow();
    // By default a failing QVERIFY returns only from the function it stands in, so the calling
    // test records the failure and carries on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The panel has to be closed first: while it is open miAbout is disabled, and triggering a
    // disabled action does nothing.
    test::CloseAboutPanel(window);
    find<QAction>(window, "miAbout")->trigger();
    QVERIFY(find(window, "pAbout")->isVisible());
}

// A point of a control in the coordinates of its top-level window; a null point stands for
// the control's centre.
QPoint inWindow(const TfMain& window, const QWidget& control, QPoint at) {
    // QPoint() and QPoint(0, 0) are the same null point, so a control's exact top-left corner
    // cannot be asked for; use a point such as (3, 3) instead.
    return control.mapTo(&window, at.isNull() ? control.rect().center() : at);
}

// Catches the web addresses the window asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by the slot name given as a string, so "open" has to match the slot
    // below, and the class needs Q_OBJECT for the lookup to work.
    OpenedUrls() {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // The handlers are registered for the whole application. Taking them back here gives later
    // tests the desktop's own handling again and leaves nothing pointing at a destroyed object.
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

// The rectangle is relative to the control's parent, not to the window or the screen, so compare
// two controls directly only where they share a parent.
QRect geometry(const QObject& window, const char* name) {
    return find(window, name)->geometry();
}

// Every caption, place, visibility and message of the window, for comparing two states.
QStringList snapshot(const TfMain& window, const Edition& edition) {
    const SearchMessages messages = test::messagesOf(window, edition);
    QStringList lines{window.windowTitle(),
                      messages.msgMinSearchLength,
                      messages.msgTooManyMatches,
                      messages.msgNoMatchesFor,
                      messages.match,
                      messages.matches};
    // The search goes through all levels of the child tree and includes controls without a name.
    // Lines follow the order of the tree, so a control that is added or removed between two
    // snapshots also shows as a difference.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Stays empty for other kinds of control, such as line edits; those are compared by place
        // and visibility alone. Check boxes and radio buttons are covered by the QAbstractButton
        // branch.
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            text = group->title();
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
            text = memo->toPlainText();
        }
        const QRect g = control->geometry();
        // The text is filled in last, so a percent sign followed by a digit inside it cannot be
        // taken for a place marker. isVisibleTo gives a useful answer even while the window itself
        // is not shown.
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                     .arg(control->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(control->isVisibleTo(&window))
                     .arg(text);
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        lines << action->objectName() + QLatin1Char(' ') + action->text();
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests; a slot with a partner of the same name ending in _data
// runs once for each row of that table. Each test makes its own edition and window, so a test can
// be run alone or moved.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layoutAfterStartUpForThisEdition() {
        const Edition edition = editions::itEnEdition();
        const TfMain window(edition);
        QCOMPARE(window.objectName(), QStringLiteral("fMain"));
        QCOMPARE(test::clientArea(window)->width(), 517);
        QCOMPARE(test::clientArea(window)->height(), 411);
        // The window is wider than its client area by one frame on the left and one on the right.
        QCOMPARE(window.width(), 517 + 2 * FormFrameWidth);
        QCOMPARE(test::columnWidthOf(window, 0), 245);
        QCOMPARE(test::columnWidthOf(window, 1), 255);
        QCOMPARE(geometry(window, "scrResults"), QRect(484, 0, 19, 198));
        QCOMPARE(geometry(window, "progressSearch"), QRect(8, 248, 500, 17));
        // The window is never shown in this test, so isVisible would be false for each control.
        // isVisibleTo tells whether the control would appear if the window were shown.
        QVERIFY(!find(window, "progressSearch")->isVisibleTo(&window));

        const QRect about = geometry(window, "pAbout");
        QCOMPARE(about.height(), 190);
        QCOMPARE(about.width(), 328);
        QCOMPARE(about.x(), (window.width() - 328) / 2);
        // The panel is centred on the whole window height and then moved up by the height of the
        // caption.
        QCOMPARE(about.y(), (window.height() - 190) / 2 - CaptionBar::KHeight);
        // The x above is centred on the full window width, frame included, so the panel may sit
        // slightly off the centre of the client area. With 517 pixels x is 94 + FormFrameWidth and
        // the panel's centre 257 + FormFrameWidth, compared with 517 / 2 = 258.
        QVERIFY(qAbs(about.center().x() - test::clientArea(window)->width() / 2) <= 2);
        QVERIFY(!find(window, "pAbout")->isVisibleTo(&window));

        // Controls anchored to the right edge follow the narrower window.
        QCOMPARE(geometry(window, "imgInfo"), QRect(804 - 310, 389, 15, 15));
        // QRect::right() is left + width - 1, so the expected value is 742 + 57 - 1 - 310 = 488.
        // The 310 is the difference between the client width of 827 with notes, as in
        // layoutForOtherEditions, and the 517 here.
        QCOMPARE(geometry(window, "lblCopyright").right(), 742 + 57 - 1 - 310);

        const auto* ignoreAccents = find<QCheckBox>(window, "chkIgnoreAccents");
        QVERIFY(ignoreAccents->isVisibleTo(&window));
        QVERIFY(ignoreAccents->isChecked());
        // The box is hidden here and yet checked. With HasNotes and NotesSearchable set it is
        // shown and starts unchecked, as notesCheckBoxFollowsTheEdition expects.
        const auto* searchInNotes = find<QCheckBox>(window, "chkSearchInNotes");
        QVERIFY(!searchInNotes->isVisibleTo(&window));
        QVERIFY(searchInNotes->isChecked());
        QVERIFY(find(window, "rbIntLang1")->isVisibleTo(&window));
        QVERIFY(find(window, "rbIntLang2")->isVisibleTo(&window));
        QVERIFY(!find(window, "pNotes")->isVisibleTo(&window));
        QCOMPARE(find<QLineEdit>(window, "EditSearch")->maxLength(), 40);
        QVERIFY(find<QLabel>(window, "lblResultsCount")->text().isEmpty());
    }

    void searchRowFollowsTheInterface() {
        const Edition edition = editions::itEnEdition();
        const TfMain window(edition);
        // Reads the places afresh on each call, so the same lambda serves before and after the
        // switch.
        const auto row = [&window] {
            return QList<QRect>{geometry(window, "EditSearch"), geometry(window, "btnSearch1"),
                                geometry(window, "rbDisplayOrder1"),
                                geometry(window, "rbDisplayOrder2")};
        };
        QCOMPARE(row(),
                 (QList<QRect>{
                     {3, 6, 207, 19}, {213, 2, 73, 19}, {290, 5, 103, 25}, {393, 5, 103, 25}}));
        switchInterface(window, true);
        // The display order buttons change sides: rbDisplayOrder2 goes to 306 and rbDisplayOrder1
        // to 401. The row still ends at the same place, 401 + 95 = 496 now and 393 + 103 = 496
        // before. The search button shrinks from 73 to 57 pixels and the search box grows from 207
        // to 239, with the gap of 3 between them kept: 210 to 213 before, 242 to 245 now.
        QCOMPARE(
            row(),
            (QList<QRect>{{3, 6, 239, 19}, {245, 2, 57, 19}, {401, 5, 95, 25}, {306, 5, 95, 25}}));
        QCOMPARE(find<QAbstractButton>(window, "rbDisplayOrder1")->text(),
                 QStringLiteral("Italian-English"));
        QCOMPARE(window.windowTitle(), edition.constants.AppTitleIntB);
        // The display name has to change with the title, because Qt appends it to a native title
        // that does not end with it.
        QCOMPARE(QGuiApplication::applicationDisplayName(), edition.constants.AppTitleIntB);
        // The own language's box stands on top.
        QCOMPARE(geometry(window, "chkSearchInLang2").y(), 20);
        QCOMPARE(geometry(window, "chkSearchInLang1").y(), 41);
    }

    void layoutForOtherEditions_data() {
        QTest::addColumn<int>("languageCount");
        QTest::addColumn<int>("hasNotes");
        QTest::addColumn<int>("compact");
        QTest::addColumn<int>("showSearchInGroup");
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("column1");
        QTest::addColumn<int>("column2");
        QTest::addColumn<int>("listWidth");

        // The widths fit together: notes add 310 pixels (517 + 310 = 827, 357 + 310 = 667) and the
        // compact layout takes 160 away (517 - 160 = 357). With two languages the columns stay 245
        // and 255 even over a compact list of 340.
        QTest::newRow("notes") << 2 << 1 << 0 << 1 << 827 << 411 << 245 << 255 << 500;
        QTest::newRow("compact") << 2 << 0 << 1 << 1 << 357 << 411 << 245 << 255 << 340;
        QTest::newRow("compact notes") << 2 << 1 << 1 << 1 << 667 << 411 << 245 << 255 << 340;
        // With one language the second column shrinks to 0 and the first takes over: 490 of the
        // 500 pixels here, and the full 340 in a compact window.
        QTest::newRow("one language") << 1 << 0 << 0 << 1 << 517 << 411 << 490 << 0 << 500;
        QTest::newRow("compact one language") << 1 << 0 << 1 << 1 << 357 << 411 << 340 << 0 << 340;
        // Hiding the search-in group in the compact layout makes the client area 21 pixels lower,
        // 390 instead of 411. This row also has notes, hence the width of 667.
        QTest::newRow("compact one language, no search-in group")
            << 1 << 1 << 1 << 0 << 667 << 390 << 340 << 0 << 340;
    }

    void layoutForOtherEditions() {
        // Only the inputs are fetched; QTEST reads the expected values from the row by column
        // name. The constants must be set before the window is constructed, since it is built from
        // the edition.
        QFETCH(int, languageCount);
        QFETCH(int, hasNotes);
        QFETCH(int, compact);
        QFETCH(int, showSearchInGroup);
        Edition edition = editions::itEnEdition();
        edition.constants.LanguageCount = static_cast<std::uint8_t>(languageCount);
        edition.constants.HasNotes = static_cast<std::uint8_t>(hasNotes);
        edition.constants.CompactLayout = static_cast<std::uint8_t>(compact);
        edition.constants.ShowSearchInGroup = static_cast<std::uint8_t>(showSearchInGroup);
        const TfMain window(edition);

        QTEST(test::clientArea(window)->width(), "clientWidth");
        QTEST(test::clientArea(window)->height(), "clientHeight");
        QTEST(test::columnWidthOf(window, 0), "column1");
        QTEST(test::columnWidthOf(window, 1), "column2");
        QTEST(find(window, "lvResults")->width(), "listWidth");
        QTEST(find(window, "pSearch")->width(), "listWidth");
        QTEST(find(window, "pOptions")->width(), "listWidth");
        // The bar starts 16 pixels before the end of the list: 500 - 16 = 484, the place
        // layoutAfterStartUpForThisEdition expects, and 340 - 16 = 324 in a compact window.
        QCOMPARE(geometry(window, "scrResults").x(), find(window, "lvResults")->width() - 16);
        QCOMPARE(geometry(window, "progressSearch").width(), find(window, "pSearch")->width());
        // The search row ends 4 pixels short of the list's right edge.
        const QWidget* lastOfRow =
            find(window, languageCount == 1 ? "btnSearch1" : "rbDisplayOrder2");
        // right() is the last pixel inside the control, so + 1 gives the first one after it. With
        // one language the display order buttons are hidden and the search button ends the row; in
        // a list of 500 pixels the row ends at 496 either way.
        QCOMPARE(lastOfRow->geometry().right() + 1, find(window, "lvResults")->width() - 4);
        for (const char* name : {"chkSearchInLang1", "chkSearchInLang2", "rbIntLang1", "rbIntLang2",
                                 "rbDisplayOrder1", "rbDisplayOrder2"}) {
            QCOMPARE(find(window, name)->isVisibleTo(&window), languageCount == 2);
        }
        QCOMPARE(find(window, "pNotes")->isVisibleTo(&window), hasNotes == 1);
        if (hasNotes == 1) {
            // The notes panel moves left by the same 160 pixels that the compact layout takes from
            // the list, to 356.
            QCOMPARE(geometry(window, "pNotes").x(), compact == 1 ? 516 - 160 : 516);
        }
        if (compact == 1) {
            QCOMPARE(geometry(window, "gbInterface").x(), 175);
            QCOMPARE(find(window, "gbSearchIn")->isVisibleTo(&window), showSearchInGroup == 1);
        }
        QCOMPARE(geometry(window, "pAbout").x(), (window.width() - 328) / 2);
        // For a client width of 517 this gives 508, which agrees with the 15-pixel picture at x =
        // 494 in layoutAfterStartUpForThisEdition.
        QCOMPARE(geometry(window, "imgInfo").right(), test::clientArea(window)->width() - 9);
    }

    void compactSearchInGroupIsStackedAboveTheInterfaceGroup() {
        Edition edition = editions::itEnEdition();
        edition.constants.CompactLayout = 1;
        const TfMain window(edition);
        QCOMPARE(geometry(window, "gbSearchIn"), QRect(175, 10, 152, 43));
        // The upper group ends at 10 + 43 = 53, so a gap of 5 pixels separates the two.
        QCOMPARE(geometry(window, "gbInterface"), QRect(175, 58, 152, 43));
        QCOMPARE(geometry(window, "chkOnTop").y(), 17);
    }

    void interfaceChoiceIsHiddenWhenBothNamesAreEqual() {
        Edition edition = editions::itEnEdition();
        // Making these two names equal is enough to take the choice away; the other constants of
        // the edition stay as they are.
        edition.constants.Lang1NameIntB = edition.interfaceA.OwnLanguageName;
        const TfMain window(edition);
        QVERIFY(!find(window, "rbIntLang1")->isVisibleTo(&window));
        QVERIFY(!find(window, "rbIntLang2")->isVisibleTo(&window));
        // The check box moves up to the row of the hidden radio buttons, so no gap is left where
        // they stood.
        QCOMPARE(geometry(window, "chkOnTop").y(), geometry(window, "rbIntLang1").y());
    }

    void notesCheckBoxFollowsTheEdition() {
        Edition edition = editions::itEnEdition();
        edition.constants.HasNotes = 1;
        edition.constants.NotesSearchable = 1;
        const TfMain window(edition);
        const auto* notes = find<QCheckBox>(window, "chkSearchInNotes");
        QVERIFY(notes->isVisibleTo(&window));
        QVERIFY(!notes->isChecked());
        QCOMPARE(notes->text(), edition.interfaceA.NotesDefsText);
    }

    void switchingThereAndBackRestoresEverything() {
        const Edition edition = editions::itEnEdition();
        const TfMain window(edition);
        const QStringList atStart = snapshot(window, edition);
        switchInterface(window, true);
        // Without this check the test would also pass if the switch did nothing or if the snapshot
        // missed its effects.
        QVERIFY(snapshot(window, edition) != atStart);
        switchInterface(window, false);
        QCOMPARE(snapshot(window, edition), atStart);
    }

    // Each interface's texts reach the controls and the search's messages.
    void texts_data() {
        QTest::addColumn<bool>("interfaceB");
        QTest::addColumn<QString>("searchOptions");
        QTest::addColumn<QString>("minLength");
        QTest::addColumn<QString>("tooMany");
        QTest::addColumn<QString>("editionLine");
        QTest::addColumn<QString>("warrantyHeading");
        QTest::addColumn<QString>("about");
        QTest::newRow("interface A") << false << "Opzioni di ricerca"
                                     << "Il testo di ricerca minimo è 3 caratteri."
                                     << "Troppe concordanze. Solo le prime 2000 saranno mostrate."
                                     << "Glossario Bilingue, Verbo008, Ver 2.0.07a"
                                     << "Esclusione di garanzia\n\n"
                                     << "A proposito di...";
        // The comparison is exact, so the space at the end of the "Too many matches" text belongs
        // to the expected value; the text of interface A has none.
        QTest::newRow("interface B") << true << "Search options"
                                     << "Search text must be at least 3 characters."
                                     << "Too many matches. Only displaying the first 2000. "
                                     << "Bilingual Glossary, Verbo008, Ver 2.0.07a"
                                     << "Disclaimer of warranty\n\n"
                                     << "About...";
    }

    void texts() {
        QFETCH(bool, interfaceB);
        QFETCH(QString, warrantyHeading);
        const Edition edition = editions::itEnEdition();
        const TfMain window(edition);
        switchInterface(window, interfaceB);
        const QString padding(61, QLatin1Char(' '));
        // The title carries 61 spaces at its end. chopped() removes that many characters whatever
        // they are, so the check after it is needed to show that they were spaces.
        QTEST(find<QGroupBox>(window, "gbSearchOptions")->title().chopped(padding.size()),
              "searchOptions");
        QVERIFY(find<QGroupBox>(window, "gbSearchOptions")->title().endsWith(padding));
        QTEST(test::messagesOf(window, edition).msgMinSearchLength, "minLength");
        QTEST(test::messagesOf(window, edition).msgTooManyMatches, "tooMany");
        QTEST(find<QLabel>(window, "lblAboutAppID")->text(), "editionLine");
        const InterfaceStrings& strings = interfaceB ? edition.interfaceB : edition.interfaceA;
        // The heading in the table ends with a blank line, and the rest of the notice comes from
        // the edition itself, so the long text is not repeated in the test data.
        QCOMPARE(find<QPlainTextEdit>(window, "memAboutExtraInfo")->toPlainText(),
                 warrantyHeading + strings.WarrantyText2);
        QTEST(find<QAction>(window, "miAbout")->text(), "about");
    }

    void firstActivationOpensTheAboutPanelOnce() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        auto* timer = find<QTimer>(window, "timerAbout");
        QCOMPARE(timer->interval(), 10000);
        // Constructing the window does not start the timer; the first activation does.
        QVERIFY(!timer->isActive());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QWidget* about = find(window, "pAbout");
        QVERIFY(about->isVisible());
        QCOMPARE(about->height(), 190);
        QVERIFY(timer->isActive());
        // While the panel is open the search controls are disabled and the menu entry cannot open
        // it a second time.
        QVERIFY(!find(window, "pSearch")->isEnabled());
        QVERIFY(!find<QAction>(window, "miAbout")->isEnabled());

        // The timer closes the panel; it then opens taller and without a timer.
        timer->setInterval(50);
        // Setting the interval of a running timer restarts it with the new value, so the panel
        // closes after about 50 milliseconds instead of ten seconds. QTRY_VERIFY keeps handling
        // events while it waits, which the timer needs in order to fire.
        QTRY_VERIFY(!about->isVisible());
        QVERIFY(!timer->isActive());
        // Once the first showing is over the panel grows from 190 to 308 pixels, and its y is
        // worked out again from the new height so that it stays centred.
        QCOMPARE(about->height(), 308);
        QCOMPARE(about->y(), (window.height() - 308) / 2 - CaptionBar::KHeight);
        QVERIFY(find(window, "pSearch")->isEnabled());
        QVERIFY(find(window, "EditSearch")->hasFocus());

        // A later activation does not open it again.
        QWidget other;
        // Another window has to take the activation first; otherwise activating this one again
        // would change nothing and the check would prove nothing.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!about->isVisible());
        QVERIFY(!timer->isActive());
    }

    void aboutPanelOpensOnRequestAndClosesByClicks() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        QWidget* about = find(window, "pAbout");
        QWidget* info = find(window, "imgInfo");
        auto* timer = find<QTimer>(window, "timerAbout");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A click on the background closes the panel of the first activation.
        QVERIFY(about->isVisible());
        // At x = 510 the click lands to the right of the 500-pixel list and still inside the
        // 517-pixel client area, so it hits bare background.
        QTest::mouseClick(test::clientArea(window), Qt::LeftButton, {}, QPoint(510, 260));
        QVERIFY(!about->isVisible());
        QVERIFY(!timer->isActive());

        // A background click with the panel closed does nothing.
        QTest::mouseClick(test::clientArea(window), Qt::LeftButton, {}, QPoint(510, 260));
        QVERIFY(!about->isVisible());

        find<QAction>(window, "miAbout")->trigger();
        QVERIFY(about->isVisible());
        // The timer belongs to the first activation alone; a panel opened from the menu or the
        // picture stays until it is clicked away.
        QVERIFY(!timer->isActive());
        QVERIFY(!info->isEnabled());
        // The logo leaves the panel open; the description closes it.
        QTest::mouseClick(find(window, "Image2"), Qt::LeftButton);
        QVERIFY(about->isVisible());
        QTest::mouseClick(find(window, "lblAboutDesc"), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QCOMPARE(about->height(), 308);

        // Picture and menu entry open the same panel. The picture is enabled again by now, since
        // closing the panel undoes the disabling checked above.
        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(about->isVisible());
        QVERIFY(!timer->isActive());
        // The disabled picture lets the click through to the background, which closes it.
        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(!about->isVisible());
        QTest::mouseClick(info, Qt::LeftButton);
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!about->isVisible());
        QVERIFY(info->isEnabled());
    }

    // What closes the open panel: the panel, its labels, the product picture and a bare or
    // disabled part of the window. The memo with its frame, its scroll bar, the logo and
    // controls that take no clicks leave it open.
    void aboutPanelClosesOnlyOnItsTargets_data() {
        // Here QPoint() asks for a click at the control's centre, as inWindow defines it. Explicit
        // points are used where the centre would not do: the centre of clientArea, for one, lies
        // under the centred panel.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("closes");
        QTest::newRow("panel") << "pAbout" << QPoint(5, 5) << true;
        QTest::newRow("title") << "lblAboutTitle" << QPoint() << true;
        QTest::newRow("description") << "lblAboutDesc" << QPoint() << true;
        QTest::newRow("edition line") << "lblAboutAppID" << QPoint() << true;
        QTest::newRow("maker line") << "lblAboutDevBy" << QPoint() << true;
        QTest::newRow("product picture") << "Image1" << QPoint() << true;
        QTest::newRow("bare window") << "clientArea" << QPoint(3, 3) << true;
        QTest::newRow("disabled list") << "lvResults" << QPoint(20, 20) << true;
        QTest::newRow("disabled information picture") << "imgInfo" << QPoint() << true;
        QTest::newRow("warranty notice") << "memAboutExtraInfo" << QPoint() << false;
        QTest::newRow("frame of the warranty notice")
            << "memAboutExtraInfo" << QPoint(0, 40) << false;
        QTest::newRow("scroll bar of the notice") << "scrAbout" << QPoint() << false;
        QTest::newRow("logo") << "Image2" << QPoint() << false;
        QTest::newRow("copyright line") << "lblCopyright" << QPoint() << false;
        QTest::newRow("count label") << "lblResultsCount" << QPoint(3, 3) << false;
    }

    void aboutPanelClosesOnlyOnItsTargets() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        QFETCH(bool, closes);
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        // Must be in place before any click, because a click on Image2 asks the desktop to open
        // the edition's web address; without it a browser could open during the test.
        const OpenedUrls opened;
        showWithTheAboutPanelOpen(window);
        const QWidget* control = find(window, qPrintable(target));
        // A hidden control would let the click land on something else, and the row would then test
        // the wrong target.
        QVERIFY(control->isVisible());
        // Clicked through the window, which hands the click to the control under the pointer.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          inWindow(window, *control, at));
        // The panel and the search controls change together: a closed panel means an enabled
        // pSearch, and an open panel a disabled one.
        QCOMPARE(find(window, "pAbout")->isVisible(), !closes);
        QCOMPARE(find(window, "pSearch")->isEnabled(), closes);
        QCOMPARE(opened.urls, target == QStringLiteral("Image2")
                                  ? QList<QUrl>{QUrl(edition.constants.WebAddress)}
                                  : QList<QUrl>{});
    }

    // The pointing hand shows over the logo, the arrow over the panel's bare area and after
    // the panel closes.
    void pointerShapesOfTheAboutPanel() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        showWithTheAboutPanelOpen(window);
        // The shape is read from the application's override cursor. No override counts as the
        // arrow, so this lambda cannot tell an arrow that was set from no override at all.
        const auto pointerShape = [] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            return cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
        };
        const auto moveTo = [&window](const char* name, QPoint at) {
            QTest::mouseMove(window.windowHandle(), inWindow(window, *find(window, name), at));
        };
        moveTo("Image2", QPoint());
        QCOMPARE(pointerShape(), Qt::PointingHandCursor);
        moveTo("pAbout", QPoint(5, 5));
        QCOMPARE(pointerShape(), Qt::ArrowCursor);
        // A second visit to the logo shows that the hand comes back after the arrow and is not set
        // just once.
        moveTo("Image2", QPoint(10, 10));
        QCOMPARE(pointerShape(), Qt::PointingHandCursor);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          inWindow(window, *find(window, "lblAboutDesc"), QPoint()));
        QVERIFY(!find(window, "pAbout")->isVisible());
        // Asks for no override at all, which pointerShape could not show. Override cursors are
        // stacked, so one that was set more often than restored would still be found here after
        // the panel closed.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The window system gets the caption alone as the title of the window and of its message
    // boxes, at start and after every switch of the interface.
    void windowSystemTitleIsTheCaption_data() {
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<bool>("interfaceB");
        QTest::newRow("at start") << QList<bool>{} << false;
        // The switches are applied from left to right, and interfaceB tells which interface is in
        // force after the last of them.
        QTest::newRow("after A to B") << QList<bool>{true} << true;
        QTest::newRow("after A to B to A") << QList<bool>{true, false} << false;
    }

    void windowSystemTitleIsTheCaption() {
        QFETCH(QList<bool>, switches);
        QFETCH(bool, interfaceB);
        const Edition edition = editions::itEnEdition();
        const QString caption =
            interfaceB ? edition.constants.AppTitleIntB : edition.constants.AppTitleIntA;
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::CloseAboutPanel(window);
        // Made only after the window is shown, when its native QWindow exists, and before the
        // switches, so that it follows each change of title.
        const NativeTitleWatcher native(*window.windowHandle());
        for (const bool toB : switches) {
            switchInterface(window, toB);
        }
        QCOMPARE(native.title, caption);

        test::MessageBoxWatcher boxes;
        QStringList boxTitles;
        // The title is taken while the box is up, with the display name of that moment; afterwards
        // there would be no active modal widget to ask.
        boxes.whileShown = [&boxTitles] {
            const QWidget* box = QApplication::activeModalWidget();
            boxTitles << nativeTitle(box->windowHandle()->title());
        };
        auto* searchBox = find<QLineEdit>(window, "EditSearch");
        // Two characters are below the minimum of 3, so Return brings up the message about the
        // search length. The list compared below has one entry, so exactly one box may appear.
        searchBox->setText(QStringLiteral("ab"));
        QTest::keyClick(searchBox, Qt::Key_Return);
        QCOMPARE(boxTitles, QStringList{caption});
    }

    // Ticking "Always on top" tells the native window and leaves an active window active and
    // an inactive one inactive.
    void stayOnTopKeepsTheActivation_data() {
        QTest::addColumn<bool>("active");
        QTest::newRow("active window") << true;
        QTest::newRow("inactive window") << false;
    }

    void stayOnTopKeepsTheActivation() {
        QFETCH(bool, active);
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        test::CloseAboutPanel(window);
        QWidget other;
        if (!active) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Remembered so that the loop can check that the same native window is still in use.
        // QWidget::setWindowFlags() hides a window when it changes the flags, which would cost it
        // the activation.
        const QWindow* native = window.windowHandle();
        const QWidget* expectedActive = active ? static_cast<QWidget*>(&window) : &other;
        auto* onTop = find<QCheckBox>(window, "chkOnTop");
        // Both directions are tried, since taking the flag away could disturb the activation just
        // as setting it could.
        for (const bool checked : {true, false}) {
            onTop->setChecked(checked);
            // Lets pending window events arrive first, so that a late loss of activation is seen
            // by the checks below.
            QCoreApplication::processEvents();
            QCOMPARE(window.windowHandle(), native);
#ifndef Q_OS_WIN
            // Windows keeps Qt's flag out of it (windows_platform_tests reads the native style).
            QCOMPARE(native->flags().testFlag(Qt::WindowStaysOnTopHint), checked);
#endif
            QVERIFY(native->isVisible());
            QCOMPARE(QApplication::activeWindow(), expectedActive);
            QCOMPARE(QGuiApplication::focusWindow(), expectedActive->windowHandle());
        }
    }

    void stayOnTopFollowsTheCheckBoxAndKeepsThePlace() {
#ifdef Q_OS_WIN
        // QSKIP leaves the test at run time, while the code after it is still compiled on Windows.
        QSKIP("Windows keeps the window on top through SetWindowPos and leaves Qt's flag alone; "
              "windows_platform_tests reads the native window's style");
#endif
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(40, 30);
        // Taken after the move, so that a toggle which put the window back at a default place
        // would be noticed.
        const QRect place = window.geometry();
        auto* onTop = find<QCheckBox>(window, "chkOnTop");
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        onTop->setChecked(true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), place);
        onTop->setChecked(false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(window.geometry(), place);
    }

    void languageBoxesKeepOneChecked() {
        const Edition edition = editions::itEnEdition();
        const TfMain window(edition);
        auto* lang1 = find<QCheckBox>(window, "chkSearchInLang1");
        auto* lang2 = find<QCheckBox>(window, "chkSearchInLang2");
        // click() toggles the box, so the next check also shows that it was checked at the start.
        lang2->click();
        QVERIFY(!lang2->isChecked());
        // This takes the tick from the last checked box. The window answers by checking the other
        // one, so the search keeps at least one language.
        lang1->click();
        QVERIFY(!lang1->isChecked());
        QVERIFY(lang2->isChecked());
    }

    void captionDragMovesTheWindow() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(50, 40);
        QWidget* caption = find(window, "skinCaptionText");
        const QPoint grab(caption->width() / 2, caption->height() / 2);
        QTest::mousePress(caption, Qt::LeftButton, {}, grab);
        // Where the window manager refuses to move the window, it follows the pointer.
        const QPoint target = caption->mapToGlobal(grab) + QPoint(30, 20);
        // A move event has no button that changed, hence NoButton, and reports the held one in the
        // list of buttons. It is sent straight to the caption, so the test does not depend on the
        // real pointer.
        QMouseEvent move(QEvent::MouseMove, caption->mapFromGlobal(target), target, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caption, &move);
        // The position is mapped again because the window has moved in the meantime and the same
        // screen point now has other local coordinates.
        QTest::mouseRelease(caption, Qt::LeftButton, {}, caption->mapFromGlobal(target));
        // The drag of (30, 20) is added to the starting place: 50 + 30 = 80 and 40 + 20 = 60.
        QCOMPARE(window.pos(), QPoint(80, 60));
    }

    void rollUpLeavesTheCaptionOnly() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize full = window.size();
        auto* rollUp = find<QAbstractButton>(window, "skinRollUpButton");
        rollUp->click();
        // What remains is the caption with the frame above and below it. The width must not
        // change, and the second click has to bring back the exact size remembered in full.
        QCOMPARE(window.height(), CaptionBar::KHeight + 2 * FormFrameWidth);
        QCOMPARE(window.width(), full.width());
        rollUp->click();
        QCOMPARE(window.size(), full);
    }

    void windowIsFramelessWithItsOwnCaption() {
        const Edition edition = editions::itEnEdition();
        TfMain window(edition);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(find<QLabel>(window, "skinCaptionText")->text(), edition.constants.AppTitleIntA);
        QVERIFY(!window.windowIcon().isNull());
        const auto* menu = find<QMenu>(window, "menuSystem");
        QTest::mouseClick(find(window, "skinSystemButton"), Qt::LeftButton);
        // The menu may appear only after further events have been handled, so the check is
        // repeated until it holds or times out.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->objectName(), QStringLiteral("miAbout"));
        QCOMPARE(menu->actions().at(1)->objectName(), QStringLiteral("miClose"));
    }
};

} // namespace glossary

// Supplies main(), which creates the application and runs the tests. The moc file has to be
// included after it because OpenedUrls and MainWindowTest use Q_OBJECT in a source file and not in
// a header.
QTEST_MAIN(glossary::MainWindowTest)
#include "MainWindowTest.moc"
