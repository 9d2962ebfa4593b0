#pragma once

// The main window of an edition, driven and read as a user drives and reads it.

#include "WindowTestSupport.h"
#include "app/MainWindow.h"
#include "search/SearchController.h"
#include "search/SearchMessages.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <array>

namespace glossary::test {

// The controls a long operation or the open about panel locks.
inline constexpr std::array WorkingControls = {"pResults",   "pSearch",  "EditSearch",
                                               "btnSearch1", "pOptions", "imgInfo"};

// Clicks the interface radio button: interface B when toB, else interface A.
inline void SwitchInterface(const TfMain& window, bool toB) {
    Find<QRadioButton>(window, toB ? "rbIntLang2" : "rbIntLang1")->click();
}

// What a user reads of any window, by the controls' names.
inline QWidget* ClientArea(const TfMain& window) {
    return Find(window, "clientArea");
}
inline QTreeView* ListOf(const TfMain& window) {
    return Find<QTreeView>(window, "lvResults");
}
inline QLineEdit* SearchBoxOf(const TfMain& window) {
    return Find<QLineEdit>(window, "EditSearch");
}
inline QString LabelOf(const TfMain& window) {
    return Find<QLabel>(window, "lblResultsCount")->text();
}
inline int RowsOf(const TfMain& window) {
    return ListOf(window)->model()->rowCount();
}
inline int CurrentRowOf(const TfMain& window) {
    return ListOf(window)->currentIndex().row();
}
inline QString CellOf(const TfMain& window, int row, int column) {
    return ListOf(window)->model()->index(row, column).data().toString();
}
// The width of a column of the list as filled; 0 for a column the list does not have.
inline int ColumnWidthOf(const TfMain& window, int column) {
    const QTreeView* list = ListOf(window);
    return column < list->model()->columnCount() ? list->header()->sectionSize(column) : 0;
}
inline QStringList CaptionsOf(const TfMain& window) {
    QStringList all;
    for (int row = 0; row < RowsOf(window); ++row) {
        all << CellOf(window, row, 0);
    }
    return all;
}
// isHidden, not isVisible: the window need not be shown.
inline bool AboutPanelShown(const TfMain& window) {
    return !Find(window, "pAbout")->isHidden();
}
// Opens the about panel from the system menu.
inline void OpenAboutPanel(const TfMain& window) {
    Find<QAction>(window, "miAbout")->trigger();
}
// Closes the about panel as a click on its title does, whether it is open or not.
inline void CloseAboutPanel(const TfMain& window) {
    QTest::mouseClick(Find(window, "lblAboutTitle"), Qt::LeftButton);
}
inline DisplayOrder DisplayOrderOf(const TfMain& window) {
    return Find<QRadioButton>(window, "rbDisplayOrder1")->isChecked() ? DisplayOrder::Lang1First
                                                                      : DisplayOrder::Lang2First;
}
// The first column of the whole glossary listed in the given order, as the search lists it.
inline QStringList WholeGlossaryCaptions(const Edition& edition, DisplayOrder order) {
    SearchController glossary(edition);
    glossary.ShowAllData(order);
    QStringList all;
    for (const ResultRow& row : glossary.Rows()) {
        all << row.Caption;
    }
    return all;
}
// The list shows the whole glossary, row for row, in the display order chosen.
inline bool WholeGlossaryShown(const TfMain& window, const Edition& edition) {
    return CaptionsOf(window) == WholeGlossaryCaptions(edition, DisplayOrderOf(window));
}
// The messages of the interface the window shows, composed as its search composes them.
inline SearchMessages MessagesOf(const TfMain& window, const Edition& edition) {
    const bool interfaceB = Find<QRadioButton>(window, "rbIntLang2")->isChecked();
    return ComposeSearchMessages(interfaceB ? edition.interfaceB : edition.interfaceA,
                                 edition.constants,
                                 interfaceB ? InterfaceLanguage::B : InterfaceLanguage::A);
}

class WindowDriver {
public:
    explicit WindowDriver(const Edition& shown) : edition(shown), window(shown) {}

    QTreeView* list() const { return ListOf(window); }
    QLineEdit* searchBox() const { return SearchBoxOf(window); }
    QTextEdit* notes() const { return Find<QTextEdit>(window, "reNotes"); }
    QString label() const { return LabelOf(window); }
    int rows() const { return RowsOf(window); }
    int currentRow() const { return CurrentRowOf(window); }
    QString cell(int row, int column) const { return CellOf(window, row, column); }
    SearchMessages messages() const { return MessagesOf(window, edition); }
    QStringList captions() const { return CaptionsOf(window); }
    // The row whose first column reads Caption; a missing row ends the test run.
    int rowOf(const QString& caption) const {
        const qsizetype row = captions().indexOf(caption);
        if (row < 0) {
            qFatal("no row %s", qPrintable(caption));
        }
        return static_cast<int>(row);
    }
    void select(int row) const { list()->setCurrentIndex(list()->model()->index(row, 0)); }
    QPoint pointIn(int row, int x) const {
        return {x, list()->visualRect(list()->model()->index(row, 0)).center().y()};
    }
    void pointerMovesTo(QPoint at) const {
        QMouseEvent move(QEvent::MouseMove, QPointF(at),
                         list()->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list()->viewport(), &move);
    }
    // What the list's copy command puts on the clipboard.
    QString copiedRowText() const {
        QGuiApplication::clipboard()->clear();
        Find<QAction>(window, "miResultsCopy")->trigger();
        return QGuiApplication::clipboard()->text();
    }
    void search(const QString& text) const {
        searchBox()->setText(text);
        QTest::keyClick(searchBox(), Qt::Key_Return);
    }
    // Whether all the working controls are enabled (true) or all disabled (false).
    bool workingControlsAre(bool enabled) const {
        return std::all_of(WorkingControls.begin(), WorkingControls.end(), [&](const char* name) {
            return Find(window, name)->isEnabled() == enabled;
        });
    }
    bool workingControlsEnabled() const { return workingControlsAre(true); }
    bool wholeGlossaryShown() const { return WholeGlossaryShown(window, edition); }
    // Shows the window; the first activation's about panel, which locks the working controls,
    // is closed again.
    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CloseAboutPanel(window);
    }

    const Edition& edition;
    TfMain window;
};

} // namespace glossary::test
