#include "TestEditions.h"
#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "edition/CompiledEdition.h"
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

using test::Find;

// The window of an edition, with the controls these tests drive.
class Window {
public:
    explicit Window(const Edition& edition) : window(edition) {}

    QTreeView* list() const { return Find<QTreeView>(window, "lvResults"); }
    QLineEdit* searchBox() const { return Find<QLineEdit>(window, "EditSearch"); }
    QTextEdit* notes() const { return Find<QTextEdit>(window, "reNotes"); }
    QString label() const { return Find<QLabel>(window, "lblResultsCount")->text(); }
    int rows() const { return list()->model()->rowCount(); }
    QString cell(int row, int column) const {
        return list()->model()->index(row, column).data().toString();
    }
    int RowOf(const QString& caption) const {
        for (int row = 0; row < rows(); ++row) {
            if (cell(row, 0) == caption) {
                return row;
            }
        }
        qFatal("no row %s", qPrintable(caption));
    }
    void Select(int row) const { list()->setCurrentIndex(list()->model()->index(row, 0)); }
    QPoint PointIn(int row, int x) const {
        return {x, list()->visualRect(list()->model()->index(row, 0)).center().y()};
    }
    void PointerMovesTo(QPoint at) const {
        QMouseEvent move(QEvent::MouseMove, QPointF(at),
                         list()->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list()->viewport(), &move);
    }
    QString CopiedRowText() const {
        QGuiApplication::clipboard()->clear();
        Find<QAction>(window, "miResultsCopy")->trigger();
        return QGuiApplication::clipboard()->text();
    }
    void Show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first activation opens the about panel, which holds the working controls.
        window.CloseAboutPanel();
    }

    TfMain window;
};

// Drags Text over Target and drops it when the drag is taken; returns whether it was.
bool DropOn(QWidget& Target, const QString& Text, Qt::DropActions Offered) {
    QMimeData data;
    data.setText(Text);
    QDragEnterEvent enter(QPoint(5, 5), Offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(5, 5), Offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Target, &drop);
    return drop.isAccepted();
}

std::vector<std::pair<int, int>> UnderlinedRuns(const QTextDocument& document) {
    std::vector<std::pair<int, int>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontUnderline()) {
                runs.emplace_back(it.fragment().position(),
                                  it.fragment().position() + it.fragment().length());
            }
        }
    }
    return runs;
}

} // namespace

class WindowPresentationTest : public QObject {
    Q_OBJECT

private slots:
    void copyTakesTheColumnOfTheLastPointerMove() {
        const Window w(editions::compiledEdition());
        const int row = w.RowOf(QStringLiteral("accumulatore al piombo"));
        w.Select(row);
        QCOMPARE(w.CopiedRowText(), QStringLiteral("accumulatore al piombo"));
        w.PointerMovesTo(w.PointIn(row, 250));
        QCOMPARE(w.CopiedRowText(), QStringLiteral("lead-acid battery"));
        w.PointerMovesTo(w.PointIn(row, 245));
        QCOMPARE(w.CopiedRowText(), QStringLiteral("accumulatore al piombo"));
    }

    void rightButtonOpensTheRowMenuOnlyWithASelectedRow() {
        Window w(editions::compiledEdition());
        w.Show();
        w.searchBox()->setText(QStringLiteral("accumulatore al piombo"));
        QTest::keyClick(w.searchBox(), Qt::Key_Return);
        QCOMPARE(w.rows(), 1);
        auto* menu = Find<QMenu>(w.window, "menuResults");
        w.list()->selectionModel()->clearSelection();
        const QPoint belowTheRows(100, w.list()->viewport()->height() - 5);
        QTest::mousePress(w.list()->viewport(), Qt::RightButton, {}, belowTheRows);
        QVERIFY(!menu->isVisible());
        QTest::mousePress(w.list()->viewport(), Qt::RightButton, {}, w.PointIn(0, 100));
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
        Window w(editions::compiledEdition());
        w.Show();
        auto* source = Find<TextDragSource>(w.window, "DropTextSource1");
        QStringList offered;
        QList<Qt::DropActions> actions;
        source->SetDragLoop([&](QDrag& drag, Qt::DropActions allowed) {
            offered << drag.mimeData()->text();
            actions << allowed;
        });
        const int row = 3;
        const QPoint press = w.PointIn(row, x);
        w.PointerMovesTo(press);
        QTest::mousePress(w.list()->viewport(), Qt::LeftButton, {}, press);
        QVERIFY(offered.isEmpty());
        const QPoint away = press + QPoint(0, QApplication::startDragDistance());
        QMouseEvent drag(QEvent::MouseMove, QPointF(away),
                         w.list()->viewport()->mapToGlobal(QPointF(away)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.list()->viewport(), &drag);
        QCOMPARE(offered, QStringList{w.cell(row, column)});
        QCOMPARE(actions.value(0), Qt::DropActions(Qt::CopyAction));
        QVERIFY(source->text().isEmpty());
        QTest::mouseRelease(w.list()->viewport(), Qt::LeftButton, {}, away);
    }

    void droppedTextIsCutToFortyCharactersAndSearched() {
        Window w(editions::compiledEdition());
        // Leading spaces count toward the forty; the search trims them.
        const QString first40 = QString(28, u' ') + QStringLiteral("accumulatore");
        QVERIFY(DropOn(*w.searchBox(), first40 + QStringLiteral("0123456789"), Qt::CopyAction));
        QCOMPARE(w.searchBox()->text(), first40);
        QVERIFY(w.rows() >= 2);
        QVERIFY(w.rows() < 319);
        for (int row = 0; row < w.rows(); ++row) {
            QVERIFY(w.cell(row, 0).contains(QStringLiteral("accumulatore")));
        }
        QCOMPARE(w.label(), QStringLiteral("%1 concordanze").arg(w.rows()));
    }

    void moveOnlyDropIsRefused() {
        Window w(editions::compiledEdition());
        QVERIFY(!DropOn(*w.searchBox(), QStringLiteral("accumulatore"), Qt::MoveAction));
        QVERIFY(w.searchBox()->text().isEmpty());
        QCOMPARE(w.rows(), 319);
    }

    void editionWithoutNotesLeavesThePaneAlone() {
        const Window w(editions::compiledEdition());
        w.Select(7);
        w.Select(8);
        QVERIFY(w.notes()->document()->isEmpty());
        QVERIFY(!Find(w.window, "pNotes")->isVisibleTo(&w.window));
    }

    void selectedRowShowsItsNotesMarkedPastTheCaption() {
        Window w(editions::notesEdition());
        Find<QCheckBox>(w.window, "chkSearchInNotes")->setChecked(true);
        w.searchBox()->setText(QStringLiteral("interruttore"));
        // "Interruttore" is the first word of the notes, within the caption's length + 1:
        // the search starts past it.
        w.Select(w.RowOf(QStringLiteral("relè")));
        QCOMPARE(w.notes()->toPlainText(),
                 QStringLiteral("Interruttore comandato elettricamente."));
        QVERIFY(UnderlinedRuns(*w.notes()->document()).empty());

        w.searchBox()->setText(QStringLiteral("elettricamente"));
        w.Select(w.RowOf(QStringLiteral("rotore")));
        QVERIFY(w.notes()->document()->isEmpty());
        w.Select(w.RowOf(QStringLiteral("relè")));
        QCOMPARE(UnderlinedRuns(*w.notes()->document()),
                 (std::vector<std::pair<int, int>>{{23, 37}}));
    }

    void oneLanguageNotesCarryTheCaptionAsHeading() {
        const Window w(editions::notesOneLanguageEdition());
        w.Select(w.RowOf(QStringLiteral("relè")));
        QCOMPARE(w.notes()->toPlainText(),
                 QStringLiteral("relè\n\nInterruttore comandato elettricamente."));
        QTextCursor heading(w.notes()->document());
        heading.setPosition(1);
        QCOMPARE(heading.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(qRound(heading.charFormat().fontPointSize()), 11);
    }

    void notesMenuCopiesOnlyASelection() {
        Window w(editions::notesEdition());
        w.Show();
        w.Select(w.RowOf(QStringLiteral("relè")));
        auto* menu = Find<QMenu>(w.window, "menuNotes");
        auto* copy = Find<QAction>(w.window, "miNotesCopy");
        QTest::mousePress(w.notes()->viewport(), Qt::RightButton, {}, QPoint(10, 5));
        QVERIFY(menu->isVisible());
        QVERIFY(!copy->isEnabled());
        menu->hide();
        Find<QAction>(w.window, "miSelectAll")->trigger();
        QTest::mousePress(w.notes()->viewport(), Qt::RightButton, {}, QPoint(10, 5));
        QVERIFY(copy->isEnabled());
        menu->hide();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Interruttore comandato elettricamente."));
    }

    void resultsListNeverShowsAHorizontalScrollBar() {
        Window w(editions::compiledEdition());
        w.Show();
        w.list()->header()->resizeSection(0, 3000);
        w.list()->header()->resizeSection(1, 3000);
        w.list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w.list()->resize(w.list()->width() - 1, w.list()->height());
        QTRY_VERIFY(!w.list()->horizontalScrollBar()->isVisible());
    }
};

} // namespace glossary

QTEST_MAIN(glossary::WindowPresentationTest)
#include "WindowPresentationTest.moc"
