/*
 * Checks how the notes pane fills, sizes and copies its text, and how search words are marked
 * inside it. The pane tests go through NotesForm, which builds the edit, the separate scroll bar
 * and the edition constants the pane works on. The marking tests need only a bare QTextEdit: they
 * mark a word, then compare the underlined stretches with expected runs, each given as a first
 * position and the position after its end. FoldedText is also tested alone, because
 * accent-insensitive marks depend on its way back to original positions.
 */
#include "presentation/NotesPane.h"

#include "WindowTestSupport.h"
#include "presentation/MarkAllWords.h"
#include "text/FoldedText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <vector>

namespace glossary {

namespace {

using test::Run;
using test::underlinedRuns;

// The form's notes panel: the edit at its narrow width and the scroll bar beside it.
struct NotesForm {
    // The constants are filled in before the pane is built from them. A language count of 1 gives
    // notes with a heading, 2 gives notes alone, and hasNotes 0 an edition whose pane stays
    // untouched.
    explicit NotesForm(int languageCount, int hasNotes = 1) {
        constants.LanguageCount = static_cast<std::uint8_t>(languageCount);
        constants.HasNotes = static_cast<std::uint8_t>(hasNotes);
        // A fixed font and size keep the text height steady, which decides whether the scroll bar
        // shows.
        form.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        edit = new QTextEdit(&form);
        edit->setGeometry(3, 2, constants.NotesEditWidth, 365);
        edit->setReadOnly(true);
        // The edit's own bar stays off because the form's separate bar does the scrolling.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollBar = new QScrollBar(Qt::Vertical, &form);
        scrollBar->setGeometry(285, 0, 19, 370);
        // The edit and the bar belong to the form. The pane is the last member and so is destroyed
        // first, while both still exist.
        pane = std::make_unique<NotesPane>(edit, scrollBar, constants, &form, nullptr);
    }

    EditionConstants constants;
    QWidget form;
    QTextEdit* edit = nullptr;
    QScrollBar* scrollBar = nullptr;
    std::unique_ptr<NotesPane> pane;
};

// A cursor reports the format of the character before it, so reading the character at "position"
// means standing one further on.
QTextCharFormat formatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Marks with the pane's own colour and an underline; the underline is what underlinedRuns later
// looks for.
void mark(QTextEdit& edit, const QString& word, MarkSearch search) {
    MarkAllWords(edit, word, NotesPane::markColour(), FontStyle::Underline, search);
}

} // namespace

class NotesPaneTest : public QObject {
    Q_OBJECT

private slots:
    void headingSizeFollowsTheCaptionLength_data() {
        QTest::addColumn<int>("captionLength");
        QTest::addColumn<int>("points");
        // The rows sit on both sides of each limit: up to 35 characters gives 11 points, 36 to 40
        // gives 10, and 41 gives 8.
        QTest::newRow("35") << 35 << 11;
        QTest::newRow("36") << 36 << 10;
        QTest::newRow("40") << 40 << 10;
        QTest::newRow("41") << 41 << 8;
    }

    void headingSizeFollowsTheCaptionLength() {
        QFETCH(int, captionLength);
        QFETCH(int, points);
        NotesForm notes(1);
        const QString caption(captionLength, u'c');
        notes.pane->SetNotesText(QStringLiteral("Una nota."), caption);
        QTextDocument& document = *notes.edit->document();
        QCOMPARE(document.toPlainText(), caption + QStringLiteral("\n\nUna nota."));
        // The last character of the caption, which shows that the heading format reaches its end.
        const QTextCharFormat heading = formatAt(document, captionLength - 1);
        QCOMPARE(qRound(heading.fontPointSize()), points);
        QCOMPARE(heading.fontWeight(), int(QFont::Bold));
        QCOMPARE(heading.foreground().color(), QColor(139, 0, 0));
        // Two line breaks follow the caption, so the notes begin at captionLength + 2: a caption
        // of 35 fills 0 to 34, the breaks are 35 and 36, and the notes start at 37.
        QVERIFY(formatAt(document, captionLength + 2).fontWeight() != int(QFont::Bold));
        // Formatting the heading must leave no selection behind, and the view must start at the
        // top.
        QVERIFY(!notes.edit->textCursor().hasSelection());
        QCOMPARE(notes.edit->textCursor().position(), 0);
    }

    void twoLanguageEditionsShowTheNotesAlone() {
        NotesForm notes(2);
        notes.pane->SetNotesText(QStringLiteral("Una nota."), QStringLiteral("relè"));
        QCOMPARE(notes.edit->toPlainText(), QStringLiteral("Una nota."));
    }

    void scrollBarShowsOnlyWhenTheTextIsTallerThanTheEdit() {
        NotesForm notes(2);
        notes.pane->SetNotesText(QStringLiteral("riga\r\n").repeated(80), QStringLiteral("x"));
        QVERIFY(!notes.scrollBar->isHidden());
        // The edit starts at x 3, so at 281 it ends at 284, just left of the bar at 285. Without
        // the bar it widens to 298 and covers the bar's place.
        QCOMPARE(notes.edit->width(), 281);
        notes.pane->SetNotesText(QStringLiteral("Una nota breve."), QStringLiteral("x"));
        QVERIFY(notes.scrollBar->isHidden());
        QCOMPARE(notes.edit->width(), 298);
    }

    // Notes over 100 characters are laid out at the narrow width from the start: the edit is
    // narrowed before any of their text is set.
    void longNotesNarrowTheEditBeforeTheirTextIsSet_data() {
        QTest::addColumn<int>("languageCount");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("widthAtFirstText");
        QTest::newRow("100 characters") << 2 << 100 << 298;
        QTest::newRow("101 characters") << 2 << 101 << 281;
        QTest::newRow("101 characters under a heading") << 1 << 101 << 281;
    }

    void longNotesNarrowTheEditBeforeTheirTextIsSet() {
        QFETCH(int, languageCount);
        QFETCH(int, length);
        QFETCH(int, widthAtFirstText);
        NotesForm notes(languageCount);
        // Short notes first bring the edit to its wide state, so that a later narrowing can be
        // seen.
        notes.pane->SetNotesText(QStringLiteral("Una nota breve."), QStringLiteral("x"));
        QCOMPARE(notes.edit->width(), 298);
        QList<int> widthsAtText;
        // Connected only after the short notes are in, so the first width recorded belongs to the
        // notes under test.
        connect(notes.edit, &QTextEdit::textChanged, this,
                [&] { widthsAtText << notes.edit->width(); });
        notes.pane->SetNotesText(QString(length, u'n'), QStringLiteral("x"));
        QVERIFY(!widthsAtText.isEmpty());
        QCOMPARE(widthsAtText.first(), widthAtFirstText);
    }

    void emptyNotesEmptyThePane() {
        NotesForm notes(1);
        // Long notes first, so that emptying the pane also has to hide the bar and give the edit
        // its width back.
        notes.pane->SetNotesText(QStringLiteral("riga\r\n").repeated(80), QStringLiteral("x"));
        // The caption must not appear either: without notes there is no heading, even in a
        // one-language edition.
        notes.pane->SetNotesText(QString(), QStringLiteral("relè"));
        QVERIFY(notes.edit->document()->isEmpty());
        QVERIFY(notes.scrollBar->isHidden());
        QCOMPARE(notes.edit->width(), 298);
    }

    void editionsWithoutNotesLeaveThePaneAlone() {
        NotesForm notes(2, 0);
        notes.edit->setPlainText(QStringLiteral("as it was"));
        notes.pane->SetNotesText(QStringLiteral("Una nota."), QStringLiteral("relè"));
        notes.pane->SetNotesText(QString(), QString());
        QCOMPARE(notes.edit->toPlainText(), QStringLiteral("as it was"));
        // Still the width given by NotesForm, so neither the filled nor the empty call resized the
        // edit.
        QCOMPARE(notes.edit->width(), 281);
    }

    void marksEveryOccurrenceFromTheStartPosition_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("startFrom");
        QTest::addColumn<std::vector<Run>>("runs");
        const int none = 0;
        const int whole = int(QTextDocument::FindWholeWords);
        const int matchCase = int(QTextDocument::FindCaseSensitively);
        const QString text = QStringLiteral("Rete e rete, la RETE.");
        // In this text the words begin at 0, 7 and 16; without the case flag all three spellings
        // match.
        QTest::newRow("three characters mark every occurrence")
            << text << QStringLiteral("ret") << none << 0
            << std::vector<Run>{{0, 3}, {7, 10}, {16, 19}};
        QTest::newRow("match case")
            << text << QStringLiteral("rete") << matchCase << 0 << std::vector<Run>{{7, 11}};
        // "reti" differs and "retecolo" only begins with the word, so the first word alone is
        // marked.
        QTest::newRow("whole words")
            << QStringLiteral("rete reti retecolo") << QStringLiteral("rete") << whole << 0
            << std::vector<Run>{{0, 4}};
        // Starting at 5 skips the match at 0, as a caption above the notes would be skipped.
        QTest::newRow("search starts past the caption")
            << text << QStringLiteral("rete") << none << 5 << std::vector<Run>{{7, 11}, {16, 20}};
        QTest::newRow("word that does not occur")
            << text << QStringLiteral("cavo") << none << 0 << std::vector<Run>{};
    }

    void marksEveryOccurrenceFromTheStartPosition() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, options);
        QFETCH(int, startFrom);
        QFETCH(std::vector<Run>, runs);
        QTextEdit edit;
        edit.setPlainText(text);
        mark(edit, word, {QTextDocument::FindFlags(options), startFrom, false});
        QCOMPARE(underlinedRuns(*edit.document()), runs);
        // With no match expected, position 0 is read instead and must not have the mark colour.
        const QTextCharFormat mark = formatAt(*edit.document(), runs.empty() ? 0 : runs[0].first);
        QCOMPARE(mark.foreground().color() == QColor(139, 0, 0), !runs.empty());
    }

    void overlappingOccurrencesAreEachMarked() {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("x aaaa x"));
        // The matches are 2 to 5 and 3 to 6. The search has to go on one character after each
        // start, not after each end, or the second is missed. Their underlines join into one run,
        // 2 to 6.
        mark(edit, QStringLiteral("aaa"), {{}, 0, false});
        QCOMPARE(underlinedRuns(*edit.document()), (std::vector<Run>{{2, 6}}));
        // The selection rests on the last mark, one character after the first.
        QCOMPARE(edit.textCursor().selectionStart(), 3);
        QCOMPARE(edit.textCursor().selectionEnd(), 6);
    }

    void markStyleReplacesBoldItalicAndStrikeOut() {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("il cavo"));
        QTextCursor all(edit.document());
        all.select(QTextCursor::Document);
        QTextCharFormat loud;
        // The whole text is made bold, italic and struck out beforehand, so the mark has to clear
        // these and not merely add an underline.
        loud.setFontWeight(QFont::Bold);
        loud.setFontItalic(true);
        loud.setFontStrikeOut(true);
        all.mergeCharFormat(loud);
        mark(edit, QStringLiteral("cavo"), {{}, 0, false});
        const QTextCharFormat mark = formatAt(*edit.document(), 4);
        QVERIFY(mark.fontUnderline());
        QCOMPARE(mark.fontWeight(), int(QFont::Normal));
        QVERIFY(!mark.fontItalic());
        QVERIFY(!mark.fontStrikeOut());
    }

    void accentInsensitiveMarksCoverExactlyTheMatchedWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("startFrom");
        QTest::addColumn<std::vector<Run>>("runs");
        QTest::newRow("unaccented word finds accented")
            << QStringLiteral("un relè, due rele") << QStringLiteral("rele") << 0
            << std::vector<Run>{{3, 7}, {13, 17}};
        // "æ" folds to two letters, so in the folded text "caffe" starts at 7 while in the
        // document it starts at 6. Using the folded position would shift the mark by one.
        QTest::newRow("after æ") << QStringLiteral("æther caffè") << QStringLiteral("caffe") << 0
                                 << std::vector<Run>{{6, 11}};
        QTest::newRow("after œ and œ itself")
            << QStringLiteral("cœur e coeur, cœur") << QStringLiteral("coeur") << 0
            << std::vector<Run>{{0, 4}, {7, 12}, {14, 18}};
        QTest::newRow("accented word finds both")
            << QStringLiteral("cœur coeur") << QStringLiteral("cœur") << 0
            << std::vector<Run>{{0, 4}, {5, 10}};
        // The start position counts original characters. The caption's "œ" makes the folded text
        // one longer, so 6 becomes 7 there, and the caption itself stays unmarked.
        QTest::newRow("start past a caption holding œ")
            << QStringLiteral("œuvre\n\nœuvre e oeuvre") << QStringLiteral("oeuvre") << 6
            << std::vector<Run>{{7, 12}, {15, 21}};
    }

    void accentInsensitiveMarksCoverExactlyTheMatchedWord() {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, startFrom);
        QFETCH(std::vector<Run>, runs);
        QTextEdit edit;
        edit.setPlainText(text);
        mark(edit, word, {QTextDocument::FindWholeWords, startFrom, true});
        // Folding is for searching only; the document keeps its accents and ligatures.
        QCOMPARE(edit.toPlainText(), text);
        QCOMPARE(underlinedRuns(*edit.document()), runs);
    }

    // In a German edition "ß" folds to "ss": the marks still cover the characters they were
    // found in, the whole "ß" where a match ends inside its two letters.
    void germanMarksLandOnTheSharpS() {
        const QString text = QStringLiteral("Der Maßstab, die Massstäbe");
        // MarkSearch holds only a pointer to the letter rules. Leaving it out, as the other tests
        // do, searches with the basic letters.
        const MarkSearch german{{}, 0, true, &LetterRules::forLanguages(u"de", u"en")};
        for (const auto& [word, runs] :
             {std::pair{QStringLiteral("massstab"), std::vector<Run>{{4, 11}, {17, 25}}},
              std::pair{QStringLiteral("Maßstäbe"), std::vector<Run>{{17, 26}}},
              std::pair{QStringLiteral("mas"), std::vector<Run>{{4, 7}, {17, 20}}}}) {
            QTextEdit edit;
            edit.setPlainText(text);
            mark(edit, word, german);
            QCOMPARE(underlinedRuns(*edit.document()), runs);
        }
        // The basic letters keep "ß" and "ä": the same search finds nothing to mark.
        QTextEdit edit;
        edit.setPlainText(text);
        mark(edit, QStringLiteral("massstab"), {{}, 0, true});
        QCOMPARE(underlinedRuns(*edit.document()), std::vector<Run>{});
    }

    void foldedPositionsLeadBackToTheOriginal() {
        const FoldedText folded(QStringLiteral("aæbœc"));
        QCOMPARE(folded.text(), QStringLiteral("aaeboec"));
        // "a" and "æ" fold to three letters, so original position 2, the "b", lies at 3. Position
        // 5, the end of the text, maps to the folded end, 7.
        QCOMPARE(folded.foldedPosition(2), 3);
        QCOMPARE(folded.foldedPosition(5), 7);
        const FoldedText::Span oe = folded.originalSpan(4, 2);
        QCOMPARE(oe.first, 3);
        QCOMPARE(oe.end, 4);
        // A span that starts or ends inside an expanded letter is widened to the whole original
        // character, here 1 to 3.
        const FoldedText::Span half = folded.originalSpan(2, 2); // "eb": the end of "æ" and "b"
        QCOMPARE(half.first, 1);
        QCOMPARE(half.end, 3);
    }

    void menuCopiesOnlyWithASelection() {
        NotesForm notes(2);
        QMenu menu;
        QAction* copy = menu.addAction(QStringLiteral("Copy"));
        notes.pane->SetNotesText(QStringLiteral("Prima riga\r\nseconda riga"), QStringLiteral("x"));
        QVERIFY(notes.pane->openMenu(menu, *copy, QPoint(10, 10)));
        QVERIFY(!copy->isEnabled());
        // The menu is still open after openMenu returns, so it is closed before the next step.
        menu.hide();
        // A known value on the clipboard shows that copying without a selection leaves it alone,
        // not emptied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        notes.pane->copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

        notes.pane->selectAll();
        QVERIFY(notes.pane->openMenu(menu, *copy, QPoint(10, 10)));
        QVERIFY(copy->isEnabled());
        menu.hide();
        notes.pane->copySelection();
        // The "\r\n" of the notes becomes a paragraph break in the document and must reach the
        // clipboard as a plain newline.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Prima riga\nseconda riga"));
    }

    void emptyPaneOpensNoMenu() {
        NotesForm notes(2);
        QMenu menu;
        QAction* copy = menu.addAction(QStringLiteral("Copy"));
        // With no text there is nothing to copy, so the call returns false and the menu isn't
        // shown.
        QVERIFY(!notes.pane->openMenu(menu, *copy, QPoint(10, 10)));
        QVERIFY(!menu.isVisible());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::NotesPaneTest)
#include "NotesPaneTest.moc"
