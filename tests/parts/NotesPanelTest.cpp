/*
 * Checks the notes panel by calling it directly and then reading the state of its text edit,
 * scroll bar and menu actions, found by object name. The client widget is never shown, so the
 * tests rely on document content, enabled flags and geometry that exist without a visible window.
 * Each test sets the edition constants it depends on before building the panel, which receives
 * them in its constructor.
 */
#include "app/NotesPanel.h"

#include "WindowTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace glossary {

using test::find;

class NotesPanelTest : public QObject {
    Q_OBJECT

private slots:
    void marksFollowTheHeadingOnly() {
        EditionConstants constants;
        constants.LanguageCount = 1;
        constants.HasNotes = 1;
        QWidget client;
        NotesPanel panel(&client, constants);
        // The word stands in both the notes and the heading, so marking that began at the top of
        // the document would give a second run.
        panel.showNotes(QStringLiteral("corrente alternata"), QStringLiteral("corrente"));
        panel.mark({QStringLiteral("corrente"), MatchRules{}}, QStringLiteral("corrente"));
        const auto runs = test::underlinedRuns(*find<QTextEdit>(panel, "reNotes")->document());
        // The heading "corrente" and the block breaks after it come first, unmarked.
        QCOMPARE(runs, (std::vector<test::Run>{{10, 18}}));
    }

    void workingStateReachesTheScrollBar() {
        const EditionConstants constants;
        QWidget client;
        NotesPanel panel(&client, constants);
        // Off comes before on, since a bar that was simply enabled from the start would pass the
        // second check without setWorking doing anything.
        panel.setWorking(false);
        QVERIFY(!panel.isEnabled());
        QVERIFY(!find<QScrollBar>(panel, "scrNotes")->isEnabled());
        panel.setWorking(true);
        QVERIFY(find<QScrollBar>(panel, "scrNotes")->isEnabled());
    }

    void shorteningTakesTheEditAndTheScrollBarAlong() {
        const EditionConstants constants;
        QWidget client;
        NotesPanel panel(&client, constants);
        panel.fitEditWidth(constants.NotesEditWidth);
        // The panel and bar go from 370 to 349 and the edit from 365 to 344, so the difference of
        // 5 stays. The bar's x is read after the shortening too, which must not move it sideways.
        panel.shorten(21);
        QCOMPARE(panel.height(), 370 - 21);
        QCOMPARE(find<QTextEdit>(panel, "reNotes")->height(), 365 - 21);
        auto* bar = find<QScrollBar>(panel, "scrNotes");
        QCOMPARE(bar->height(), 370 - 21);
        QCOMPARE(bar->x(), constants.NotesEditWidth + 5);
    }

    void copyPutsTheSelectionOnTheClipboard() {
        EditionConstants constants;
        constants.HasNotes = 1;
        QWidget client;
        NotesPanel panel(&client, constants);
        panel.showNotes(QStringLiteral("Misurata in henry."), QString());
        // The known text shows that copying without a selection leaves the clipboard as it was
        // instead of emptying it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        find<QAction>(panel, "miNotesCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        find<QAction>(panel, "miSelectAll")->trigger();
        find<QAction>(panel, "miNotesCopy")->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("henry")));
    }
};

} // namespace glossary

QTEST_MAIN(glossary::NotesPanelTest)
#include "NotesPanelTest.moc"
