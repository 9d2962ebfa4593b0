/*
 * Drives a glossary window through searches, typing and display-order clicks, then checks the
 * rows, selection, count label, message boxes, timers and focus that result. Each test builds its
 * own WindowDriver from an edition, so no window state carries over; a test that needs another cap
 * or notes changes a local Edition before the window is built. Results of w.search() are read
 * straight after the call, but longer typing and emptying the box act through timers found by
 * object name, so those tests wait for the timer or the expected rows first. A slot ending in
 * _data supplies the rows for the test of the same name.
 */
#include "TestEditions.h"
#include "WindowDriver.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <array>

namespace glossary {

namespace {

using test::find;

using test::MessageBoxWatcher;

using test::WindowDriver;

// Scans from the top and returns the first row whose first column begins with the prefix, ignoring
// case, or -1 when there is none. It reads the list as it stands, so call it after the list has
// its final order.
int firstRowBeginningWith(const WindowDriver& w, const QString& prefix) {
    for (int row = 0; row < w.rows(); ++row) {
        if (w.cell(row, 0).startsWith(prefix, Qt::CaseInsensitive)) {
            return row;
        }
    }
    return -1;
}

} // namespace

// QtTest runs the private slots as tests, except those ending in _data, which it calls first to
// fill the table that QFETCH reads. A new table needs that exact name pairing.
class SearchFlowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheWholeGlossary() {
        const WindowDriver w(editions::itEnEdition());
        // 319 is the full row count of this edition. Later tests use the same number to tell that
        // the whole glossary is listed, so a change to the edition's terms has to be carried
        // through all of them.
        QCOMPARE(w.rows(), 319);
        QCOMPARE(w.list()->model()->columnCount(), 2);
        QCOMPARE(w.list()->header()->sectionSize(0), 245);
        QCOMPARE(w.currentRow(), 0);
        QVERIFY(w.wholeGlossaryShown());
        QVERIFY(w.label().isEmpty());
    }

    // The text is five characters long but only two without its spaces, so the message shows that
    // padding does not help a text reach the minimum length.
    void tooShortTextOnlyShowsTheMessage() {
        WindowDriver w(editions::itEnEdition());
        // Row 5 is selected because row 0 is where a fresh window starts: a refused search that
        // refilled the list would show up as a changed selection.
        w.list()->setCurrentIndex(w.list()->model()->index(5, 0));
        const MessageBoxWatcher boxes;
        w.search(QStringLiteral("  ab "));
        QCOMPARE(boxes.texts, QStringList{w.messages().msgMinSearchLength});
        QCOMPARE(boxes.titles, QStringList{w.window.windowTitle()});
        QCOMPARE(boxes.icons.value(0), QMessageBox::NoIcon);
        QCOMPARE(w.rows(), 319);
        QCOMPARE(w.currentRow(), 5);
        QVERIFY(w.workingControlsEnabled());
    }

    // The no-match search follows a one-row result on purpose. Going from 1 row to 319 shows that
    // the glossary was listed again, not just left in place.
    void oneMatchAndNoMatchLabels() {
        WindowDriver w(editions::itEnEdition());
        w.search(QStringLiteral("accumulatore al piombo"));
        QCOMPARE(w.rows(), 1);
        QCOMPARE(w.cell(0, 1), QStringLiteral("lead-acid battery"));
        QCOMPARE(w.label(), QStringLiteral("1 concordanza"));
        QCOMPARE(w.currentRow(), 0);
        QVERIFY(!w.wholeGlossaryShown());
        QVERIFY(w.workingControlsEnabled());
        // Override cursors are stacked for the whole application, so null here means that every
        // busy cursor set during the search was also taken back.
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        w.search(QStringLiteral("matchbox"));
        QCOMPARE(w.rows(), 319);
        QVERIFY(w.wholeGlossaryShown());
        QCOMPARE(w.label(), QStringLiteral("Nessuna concordanza per \"matchbox\""));
        QVERIFY(w.workingControlsEnabled());

        // Switched to English and back, the quoted text stays as typed.
        find<QRadioButton>(w.window, "rbIntLang2")->click();
        // The searched word itself begins with "match", a word of the English label. Translating
        // by replacing words across the whole label would damage the quoted part.
        QCOMPARE(w.label(), QStringLiteral("No matches for \"matchbox\""));
        find<QRadioButton>(w.window, "rbIntLang1")->click();
        QCOMPARE(w.label(), QStringLiteral("Nessuna concordanza per \"matchbox\""));
    }

    // Each row gives the text to search, the label in Italian and the same label after the switch
    // to English.
    void countLabelFollowsTheInterface_data() {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("plural") << "accumulatore"
                                << "2 concordanze"
                                << "2 matches";
        QTest::newRow("singular") << "accumulatore al piombo"
                                  << "1 concordanza"
                                  << "1 match";
        QTest::newRow("no match keeps the quoted text") << "matchbox"
                                                        << "Nessuna concordanza per \"matchbox\""
                                                        << "No matches for \"matchbox\"";
        // The outer spaces are dropped from the quoted text, while "Concordanze" and "matches",
        // which are label words in the two languages, must come through both switches unchanged.
        QTest::newRow("quoted interface words stay as typed")
            << " Concordanze of matches "
            << "Nessuna concordanza per \"Concordanze of matches\""
            << "No matches for \"Concordanze of matches\"";
        QTest::newRow("no search") << ""
                                   << ""
                                   << "";
    }

    void countLabelFollowsTheInterface() {
        QFETCH(QString, searched);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        const WindowDriver w(editions::itEnEdition());
        // With an empty text no search is run at all, so that row checks that switching the
        // language does not put a count into an empty label.
        if (!searched.isEmpty()) {
            w.search(searched);
        }
        QCOMPARE(w.label(), italian);
        test::switchInterface(w.window, true);
        QCOMPARE(w.label(), english);
        test::switchInterface(w.window, false);
        // Going back to Italian checks the translation in both directions, starting from a label
        // that has already been translated once.
        QCOMPARE(w.label(), italian);
    }

    void theCapListsExactlyMaxResultsRows() {
        Edition edition = editions::itEnEdition();
        // With the cap at 3, the search for "tore" has more matches than may be listed. The
        // edition is changed before the driver is built from it.
        edition.constants.MaxResults = 3;
        WindowDriver w(edition);
        MessageBoxWatcher boxes;
        // The message comes while the list is being filled: no columns yet, no count, the
        // window still locked, the default cursor back.
        QList<int> columnsWhileShown;
        QStringList labelsWhileShown;
        // Both flags start at the opposite of the value expected below, so the test fails if the
        // callback never runs.
        bool lockedWhileShown = false;
        bool busyCursorWhileShown = true;
        // Runs while the message box is open, the only moment when this half-finished state can be
        // seen. It captures locals by reference, so the box has to open and close within this
        // function.
        boxes.whileShown = [&] {
            columnsWhileShown << w.list()->model()->columnCount();
            labelsWhileShown << w.label();
            lockedWhileShown = w.workingControlsAre(false);
            busyCursorWhileShown = QApplication::overrideCursor() != nullptr;
        };
        w.search(QStringLiteral("tore"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral(
                                  "Troppe concordanze. Solo le prime 3 saranno mostrate.")});
        // One entry in the list also shows that the callback ran once; 0 is the column count it
        // saw, against 2 after the search has ended.
        QCOMPARE(columnsWhileShown, QList<int>{0});
        QCOMPARE(labelsWhileShown, QStringList{QString()});
        QVERIFY(lockedWhileShown);
        QVERIFY(!busyCursorWhileShown);
        QCOMPARE(w.list()->model()->columnCount(), 2);
        QCOMPARE(w.rows(), 3);
        // The label counts the rows listed, not all the matches found.
        QCOMPARE(w.label(), QStringLiteral("3 concordanze"));
        QVERIFY(w.workingControlsEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A display-order click over a search's result repeats the search; an option clicked in
    // between empties the label but leaves the result in the list.
    void displayOrderRepeatsTheSearch_data() {
        // Holds the object name of the check box to click between the search and the reordering;
        // empty means none is clicked.
        QTest::addColumn<QString>("optionClicked");
        QTest::newRow("no option clicked") << "";
        QTest::newRow("case clicked") << "chkCaseSensitive";
        QTest::newRow("whole words clicked") << "chkWholeWordsOnly";
    }

    void displayOrderRepeatsTheSearch() {
        QFETCH(QString, optionClicked);
        WindowDriver w(editions::itEnEdition());
        w.search(QStringLiteral("accumulatore"));
        QCOMPARE(w.label(), QStringLiteral("2 concordanze"));
        QCOMPARE(w.cell(0, 0), QStringLiteral("accumulatore"));
        if (!optionClicked.isEmpty()) {
            find<QCheckBox>(w.window, qPrintable(optionClicked))->click();
            QVERIFY(w.label().isEmpty());
        }
        find<QRadioButton>(w.window, "rbDisplayOrder2")->click();
        // The rows change places here. "accumulatore al piombo" is "lead-acid battery", second in
        // Italian but first in English, so swapping the columns without sorting again would fail.
        QCOMPARE(w.captions(), (QStringList{QStringLiteral("lead-acid battery"),
                                            QStringLiteral("secondary battery")}));
        // In the rows that click an option the label was empty just before, so the count can only
        // have come back through the display-order click.
        QCOMPARE(w.label(), QStringLiteral("2 concordanze"));
        find<QRadioButton>(w.window, "rbDisplayOrder1")->click();
        QCOMPARE(w.captions(), (QStringList{QStringLiteral("accumulatore"),
                                            QStringLiteral("accumulatore al piombo")}));
    }

    void typingNavigatesTheList() {
        WindowDriver w(editions::itEnEdition());
        auto* timer = find<QTimer>(w.window, "timerListViewSearch");
        // A single letter moves the selection within the keystroke itself. The row is therefore
        // compared without waiting, and the timer must be idle.
        QTest::keyClicks(w.searchBox(), QStringLiteral("t"));
        QCOMPARE(w.currentRow(), firstRowBeginningWith(w, QStringLiteral("t")));
        QVERIFY(!timer->isActive());
        QTest::keyClicks(w.searchBox(), QStringLiteral("ra"));
        QVERIFY(timer->isActive());
        // QTRY_VERIFY handles events while it polls. A plain check in a loop would never let the
        // timer fire.
        QTRY_VERIFY(!timer->isActive());
        const int expected = firstRowBeginningWith(w, QStringLiteral("tra"));
        // The list starts on row 0, so an expected row of 0 would prove no movement, and -1 would
        // mean that no term has the prefix.
        QVERIFY(expected > 0);
        QCOMPARE(w.currentRow(), expected);

        // An emptied box brings row 0 back after its own timer.
        auto* emptyTimer = find<QTimer>(w.window, "timerFirstLetterSearch");
        // Spaces alone count as an empty box: they start the first-letter timer just as clearing
        // the text does.
        w.searchBox()->setText(QStringLiteral("   "));
        QVERIFY(emptyTimer->isActive());
        QTRY_VERIFY(!emptyTimer->isActive());
        QCOMPARE(w.currentRow(), 0);
    }

    // A running timer is not started again: typing on for longer than its interval still
    // gets a tick in the middle of the burst, with the text of that moment.
    void navigationTickComesDuringALongBurstOfTyping() {
        WindowDriver w(editions::itEnEdition());
        const auto* timer = find<QTimer>(w.window, "timerListViewSearch");
        QStringList textsAtTicks;
        connect(timer, &QTimer::timeout, this, [&] { textsAtTicks << w.searchBox()->text(); });
        const QString burst = QStringLiteral("trasformatore");
        QElapsedTimer typing;
        typing.start();
        // The 13 letters with a wait of 80 ms after each take at least 1040 ms, and the waits let
        // the timer fire between keystrokes.
        for (const QChar letter : burst) {
            QTest::keyClick(w.searchBox(), letter.toLatin1());
            QTest::qWait(80);
        }
        // Makes sure the burst was long enough for the test to mean something. If the interval is
        // raised to half the typing time or more, this fails first and the burst has to grow.
        QVERIFY(typing.elapsed() > 2 * timer->interval());
        QVERIFY(!textsAtTicks.isEmpty());
        // If each letter restarted the timer, a tick could come only after the last one, and the
        // first recorded text would be the whole word.
        QVERIFY2(textsAtTicks.first().size() < burst.size(), qPrintable(textsAtTicks.first()));
    }

    // After a full search, typing moves the selection within the results; a prefix that only
    // the rest of the glossary has leaves the list and the selection alone.
    void typingAfterASearchPositionsWithinTheResults_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rowBefore");
        QTest::addColumn<int>("rowAfter");
        // The results are "accumulatore" in row 0 and "accumulatore al piombo" in row 1. So "a"
        // moves the selection from 1 up to 0, "accumulatore a" fits only row 1, and "t" fits
        // neither and leaves it at 1.
        QTest::newRow("one letter in the results") << "a" << 1 << 0;
        QTest::newRow("a longer prefix in the results") << "accumulatore a" << 0 << 1;
        QTest::newRow("a letter only the glossary has") << "t" << 1 << 1;
    }

    void typingAfterASearchPositionsWithinTheResults() {
        QFETCH(QString, typed);
        QFETCH(int, rowBefore);
        QFETCH(int, rowAfter);
        WindowDriver w(editions::itEnEdition());
        w.search(QStringLiteral("accumulatore"));
        const QStringList results = w.captions();
        QCOMPARE(results, (QStringList{QStringLiteral("accumulatore"),
                                       QStringLiteral("accumulatore al piombo")}));
        // Set before the typing, so that a move or the lack of one can be told from the selection
        // the search left.
        w.list()->setCurrentIndex(w.list()->model()->index(rowBefore, 0));
        w.searchBox()->setText(typed);
        // Passes at once when the typed text started no timer.
        QTRY_VERIFY(!find<QTimer>(w.window, "timerListViewSearch")->isActive());
        QCOMPARE(w.captions(), results);
        QCOMPARE(w.currentRow(), rowAfter);
    }

    void emptyingTheBoxAfterASearchBringsTheGlossaryBack() {
        WindowDriver w(editions::itEnEdition());
        w.search(QStringLiteral("accumulatore"));
        QCOMPARE(w.rows(), 2);
        w.searchBox()->clear();
        // Clearing the box acts through a timer, so the two result rows may still be listed at
        // first; the comparison is retried until the glossary is back.
        QTRY_COMPARE(w.rows(), 319);
        QCOMPARE(w.currentRow(), 0);
        QVERIFY(w.wholeGlossaryShown());
    }

    // When the about panel opens before the emptied box's timer ticks, the glossary comes back
    // under the panel and the window stays locked until the panel closes.
    void glossaryComingBackUnderTheAboutPanelKeepsTheWindowLocked() {
        WindowDriver w(editions::itEnEdition());
        QWidget* about = find(w.window, "pAbout");
        // A widget has the keyboard focus only in an active window, so the focus checks below need
        // the window shown and activated first.
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Closes the panel, so that the search runs on an unlocked window and the later opening is
        // a real change.
        QTest::keyClick(about, Qt::Key_Escape);
        w.search(QStringLiteral("accumulatore"));
        QCOMPARE(w.rows(), 2);

        w.searchBox()->clear();
        // The timer must still be pending when the panel opens. No events are handled between
        // clearing the box and triggering the action, so the tick cannot slip in earlier.
        QVERIFY(find<QTimer>(w.window, "timerFirstLetterSearch")->isActive());
        find<QAction>(w.window, "miAbout")->trigger();
        QTRY_COMPARE(w.rows(), 319);
        QVERIFY(about->isVisible());
        QVERIFY(about->hasFocus());
        // Listing the glossary ends with unlocking the controls in the other tests; here that must
        // not undo the lock held by the open panel.
        QVERIFY(w.workingControlsAre(false));
        QVERIFY(!find<QAction>(w.window, "miAbout")->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        QVERIFY(w.workingControlsEnabled());
        QVERIFY(w.searchBox()->hasFocus());
    }

    void progressBarRunsWhenNotesAreSearched() {
        Edition edition = editions::itEnEdition();
        edition.constants.HasNotes = 1;
        edition.constants.NotesSearchable = 1;
        edition.constants.ShowSearchProgress = 1;
        WindowDriver w(edition);
        auto* notes = find<QCheckBox>(w.window, "chkSearchInNotes");
        // isVisibleTo asks whether the widget would be visible if the window were, so the check
        // does not depend on the window being on screen.
        QVERIFY(notes->isVisibleTo(&w.window));
        notes->setChecked(true);
        auto* bar = find<QProgressBar>(w.window, "progressSearch");
        int highest = 0;
        bool shownWhileRunning = false;
        // Keeps the highest value and remembers whether the bar was ever visible, because by the
        // time the search returns the bar is hidden again.
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
            highest = std::max(highest, value);
            shownWhileRunning = shownWhileRunning || bar->isVisibleTo(&w.window);
        });
        w.search(QStringLiteral("accumulatore"));
        QCOMPARE(w.rows(), 2);
        QVERIFY(shownWhileRunning);
        QCOMPARE(highest, 100);
        QVERIFY(!bar->isVisibleTo(&w.window));
        QVERIFY(w.workingControlsEnabled());

        // Without the notes searched the bar stays hidden.
        notes->setChecked(false);
        highest = 0;
        // Setting the bar to 0 may itself emit valueChanged, but with 0, which leaves highest
        // alone. Left at 100, the bar would emit nothing if a search set it to 100 again.
        bar->setValue(0);
        w.search(QStringLiteral("accumulatore"));
        QCOMPARE(highest, 0);
    }

    // Text typed over a result may be too short to search: a display-order click then lists
    // the glossary in the new order as typing does, and asks nothing of the user.
    void displayOrderClickAfterTypingOverAResult_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("cleared") << "";
        QTest::newRow("one character") << "U";
        QTest::newRow("two characters") << "ca";
    }

    void displayOrderClickAfterTypingOverAResult() {
        QFETCH(QString, typed);
        WindowDriver w(editions::itEnEdition());
        QStringList translations;
        // Column 1 is collected before the search, while the whole glossary is listed. These are
        // the terms the first column must hold after the order is switched.
        for (int row = 0; row < w.rows(); ++row) {
            translations << w.cell(row, 1);
        }
        w.search(QStringLiteral("accumulatore"));
        // Created before the click, since a box raised by it has to be recorded.
        const MessageBoxWatcher boxes;
        w.searchBox()->setText(typed);
        find<QRadioButton>(w.window, "rbDisplayOrder2")->click();
        QVERIFY(boxes.texts.isEmpty());
        QStringList firstColumn = w.captions();
        // Both lists are sorted so that only their content is compared: the order differs by
        // design, but a missing, extra or repeated term still fails.
        firstColumn.sort();
        translations.sort();
        QCOMPARE(firstColumn, translations);
    }

    // A display-order click browses the whole glossary in the new order; only a text of two
    // or more characters then positions the selection.
    void displayOrderClickWhileBrowsing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selectedPrefix");
        QTest::newRow("empty box") << ""
                                   << "";
        // Typing "t" moves the selection to the first such term, yet after the click row 0 is
        // expected, so the old position must not be kept.
        QTest::newRow("one character") << "t"
                                       << "";
        QTest::newRow("three characters") << "tra"
                                          << "tra";
    }

    void displayOrderClickWhileBrowsing() {
        QFETCH(QString, typed);
        QFETCH(QString, selectedPrefix);
        WindowDriver w(editions::itEnEdition());
        w.searchBox()->setText(typed);
        // Lets the typing settle first. A tick arriving after the click could otherwise move the
        // selection and hide what the click did.
        QTRY_VERIFY(!find<QTimer>(w.window, "timerListViewSearch")->isActive());
        QStringList translations;
        for (int row = 0; row < w.rows(); ++row) {
            translations << w.cell(row, 1);
        }
        find<QRadioButton>(w.window, "rbDisplayOrder2")->click();
        QCOMPARE(w.rows(), 319);
        // The language-2 terms now come first, in their own order.
        QStringList firstColumn = w.captions();
        // Compared before sorting: if the columns were swapped but the rows kept their old order,
        // the two lists would be equal.
        QVERIFY(firstColumn != translations);
        firstColumn.sort();
        translations.sort();
        QCOMPARE(firstColumn, translations);
        // Looked up after the click, because the prefix has to be found among the terms now in the
        // first column.
        const int expected =
            selectedPrefix.isEmpty() ? 0 : firstRowBeginningWith(w, selectedPrefix);
        QVERIFY(expected >= 0);
        if (!selectedPrefix.isEmpty()) {
            QVERIFY(expected > 0);
        }
        QCOMPARE(w.currentRow(), expected);
        QVERIFY(w.wholeGlossaryShown());
    }

    // The search box gets the focus back for every row passed over without a match; an empty
    // list passes over none, nor does a match in row 0.
    void settledTypingGivesTheFocusBackPastARow_data() {
        QTest::addColumn<bool>("letterEdition");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<bool>("focusGivenBack");
        QTest::newRow("empty list") << true << "tr" << false;
        // The empty text is a marker that the test replaces with the beginning of the first term.
        QTest::newRow("match in row 0") << false << "" << false;
        QTest::newRow("match in a later row") << false << "tra" << true;
        QTest::newRow("no match") << false << "zzzz" << true;
    }

    void settledTypingGivesTheFocusBackPastARow() {
        QFETCH(bool, letterEdition);
        QFETCH(QString, findText);
        QFETCH(bool, focusGivenBack);
        WindowDriver w(letterEdition ? editions::plainOneLanguageEdition()
                                     : editions::itEnEdition());
        if (letterEdition) {
            // A search without a match leaves this edition's list empty, which is the state this
            // row needs; the other edition would list its whole glossary instead.
            w.search(QStringLiteral("zzzq"));
            QCOMPARE(w.rows(), 0);
        }
        if (findText.isEmpty()) {
            // Taking the prefix from row 0 guarantees a match there, whatever the first term of
            // the edition is.
            findText = w.cell(0, 0).left(3).toLower();
        }
        // A selection in the box shows whether the focus came back when the typing settled:
        // giving it back leaves none.
        w.searchBox()->setText(findText);
        w.searchBox()->setSelection(0, 2);
        QTRY_VERIFY(!find<QTimer>(w.window, "timerListViewSearch")->isActive());
        QCOMPARE(w.searchBox()->hasSelectedText(), !focusGivenBack);
        // Left alone, the selection of two characters keeps the caret at 2. When the focus is
        // given back, the caret goes to the end, which is 3 for "tra" and 4 for "zzzz".
        QCOMPARE(w.searchBox()->cursorPosition(), focusGivenBack ? findText.size() : 2);
    }

    void listingGivesTheBoxTheFocusWithTheCaretAtTheEnd_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty box") << "";
        QTest::newRow("three letters") << "rel";
    }

    void listingGivesTheBoxTheFocusWithTheCaretAtTheEnd() {
        QFETCH(QString, text);
        WindowDriver w(editions::itEnEdition());
        w.window.show();
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        test::CloseAboutPanel(w.window);
        // Moves the focus away from the box, so that finding it there later is the work of the
        // listing. It comes after the panel is closed, as closing the panel can give the box the
        // focus too.
        find(w.window, "btnSearch1")->setFocus();
        w.searchBox()->setText(text);
        // For "rel" this selects two characters and leaves the caret at 2, so both the selection
        // and the caret have to change. In an empty box there is nothing to select.
        w.searchBox()->setSelection(0, static_cast<int>(text.size()) - 1);
        // Listing the glossary in the other order ends by giving the box the focus.
        find<QRadioButton>(w.window, "rbDisplayOrder2")->click();
        QVERIFY(w.searchBox()->hasFocus());
        QVERIFY(!w.searchBox()->hasSelectedText());
        QCOMPARE(w.searchBox()->cursorPosition(), text.size());
    }

    // The notes pane and its scroll bar are working controls only where there are notes.
    void aboutPanelLocksTheNotesPaneWhereThereAreNotes_data() {
        QTest::addColumn<int>("hasNotes");
        QTest::newRow("without notes") << 0;
        QTest::newRow("with notes") << 1;
    }

    void aboutPanelLocksTheNotesPaneWhereThereAreNotes() {
        QFETCH(int, hasNotes);
        Edition edition = editions::itEnEdition();
        edition.constants.HasNotes = static_cast<std::uint8_t>(hasNotes);
        WindowDriver w(edition);
        QTest::mouseClick(find(w.window, "imgInfo"), Qt::LeftButton);
        QVERIFY(test::aboutPanelShown(w.window));
        QVERIFY(w.workingControlsAre(false));
        QVERIFY(!find<QAction>(w.window, "miAbout")->isEnabled());
        for (const char* name : {"pNotes", "scrNotes"}) {
            // With notes (1) both widgets must be disabled under the panel; without notes (0) they
            // stay enabled even though the other controls are locked.
            QCOMPARE(find(w.window, name)->isEnabled(), hasNotes != 1);
        }
        test::CloseAboutPanel(w.window);
        QVERIFY(w.workingControlsEnabled());
        // After closing, the same state is expected in both editions: everything enabled.
        for (const char* name : {"pNotes", "scrNotes"}) {
            QVERIFY(find(w.window, name)->isEnabled());
        }
    }

    void scrollBarFollowsTheList() {
        const WindowDriver w(editions::itEnEdition());
        auto* bar = find<QScrollBar>(w.window, "scrResults");
        const QScrollBar* own = w.list()->verticalScrollBar();
        // If all rows fitted into the view, both maximums would be 0 and the comparisons below
        // would hold without any link between the bars.
        QVERIFY(own->maximum() > 0);
        QCOMPARE(bar->maximum(), own->maximum());
        w.list()->scrollToBottom();
        QCOMPARE(bar->value(), own->maximum());
        // The other direction: the list was moved first and the window's bar followed, now the bar
        // is moved and the list must follow. Coming from the bottom, 3 is a real change.
        bar->setValue(3);
        QCOMPARE(own->value(), 3);
    }

    // This edition lists only the terms of one first letter at a time. It begins with "b", a typed
    // letter changes the group, and an emptied box brings "b" back.
    void letterEditionListsOneGroup() {
        WindowDriver w(editions::plainOneLanguageEdition());
        QCOMPARE(w.list()->model()->columnCount(), 1);
        QVERIFY(w.rows() > 0);
        for (const QString& caption : w.captions()) {
            QVERIFY2(caption.startsWith(QLatin1Char('b'), Qt::CaseInsensitive),
                     qPrintable(caption));
        }
        QTest::keyClicks(w.searchBox(), QStringLiteral("c"));
        // Read without waiting, so the group must change within the keystroke. The row count is
        // checked because the loop below would pass on an empty list.
        QVERIFY(w.rows() > 0);
        for (const QString& caption : w.captions()) {
            QVERIFY2(caption.startsWith(QLatin1Char('c'), Qt::CaseInsensitive),
                     qPrintable(caption));
        }
        w.searchBox()->clear();
        // Going back to the first group waits for the timer, unlike the change made by typing a
        // letter.
        QTRY_VERIFY(!find<QTimer>(w.window, "timerFirstLetterSearch")->isActive());
        QVERIFY(w.captions().value(0).startsWith(QLatin1Char('b'), Qt::CaseInsensitive));
        // No match in a letter edition: an empty list and a zero count.
        w.search(QStringLiteral("zzzq"));
        QCOMPARE(w.rows(), 0);
        // The label is a plain count here, not the sentence quoting the searched text that the
        // two-language edition shows.
        QCOMPARE(w.label(), QStringLiteral("0 ") + w.messages().matches);
    }
};

} // namespace glossary

// Supplies the main function, with the application object that widgets need. The moc file is
// included after the class because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(glossary::SearchFlowTest)
#include "SearchFlowTest.moc"
