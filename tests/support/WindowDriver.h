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
inline void switchInterface(const TfMain& window, bool toB) {
    find<QRadioButton>(window, toB ? "rbIntLang2" : "rbIntLang1")->click();
}

// What a user reads of any window, by the controls' names.
inline QWidget* clientArea(const TfMain& window) {
    return find(window, "clientArea");
}
inline QTreeView* listOf(const TfMain& window) {
    return find<QTreeView>(window, "lvResults");
}
inline QLineEdit* searchBoxOf(const TfMain& window) {
    return find<QLineEdit>(window, "EditSearch");
}
inline QString labelOf(const TfMain& window) {
    return find<QLabel>(window, "lblResultsCount")->text();
}
inline int rowsOf(const TfMain& window) {
    return listOf(window)->model()->rowCount();
}
inline int currentRowOf(const TfMain& window) {
    return listOf(window)->currentIndex().row();
}
inline QString cellOf(const TfMain& window, int row, int column) {
    return listOf(window)->model()->index(row, column).data().toString();
}
// The width of a column of the list as filled; 0 for a column the list does not have.
inline int columnWidthOf(const TfMain& window, int column) {
    const QTreeView* list = listOf(window);
    return column < list->model()->columnCount() ? list->header()->sectionSize(column) : 0;
}
inline QStringList captionsOf(const TfMain& window) {
    QStringList all;
    for (int row = 0; row < rowsOf(window); ++row) {
        all << cellOf(window, row, 0);
    }
    return all;
}
// isHidden, not isVisible: the window need not be shown.
inline bool aboutPanelShown(const TfMain& window) {
    return !find(window, "pAbout")->isHidden();
}
// Opens the about panel from the system menu.
inline void openAboutPanel(const TfMain& window) {
    find<QAction>(window, "miAbout")->trigger();
}
// Closes the about panel as a click on its title does, whether it is open or not.
inline void CloseAboutPanel(const TfMain& window) {
    QTest::mouseClick(find(window, "lblAboutTitle"), Qt::LeftButton);
}
inline DisplayOrder displayOrderOf(const TfMain& window) {
    return find<QRadioButton>(window, "rbDisplayOrder1")->isChecked() ? DisplayOrder::Lang1First
                                                                      : DisplayOrder::Lang2First;
}
// The first column of the whole glossary listed in the given order, as the search lists it.
inline QStringList wholeGlossaryCaptions(const Edition& edition, DisplayOrder order) {
    SearchController glossary(edition);
    glossary.ShowAllData(order);
    QStringList all;
    for (const ResultRow& row : glossary.rows()) {
        all << row.caption;
    }
    return all;
}
// The list shows the whole glossary, row for row, in the display order chosen.
inline bool showsWholeGlossary(const TfMain& window, const Edition& edition) {
    return captionsOf(window) == wholeGlossaryCaptions(edition, displayOrderOf(window));
}
// The messages of the interface the window shows, composed as its search composes them.
inline SearchMessages messagesOf(const TfMain& window, const Edition& edition) {
    const bool interfaceB = find<QRadioButton>(window, "rbIntLang2")->isChecked();
    return composeSearchMessages(interfaceB ? edition.interfaceB : edition.interfaceA,
                                 edition.constants,
                                 interfaceB ? InterfaceLanguage::B : InterfaceLanguage::A);
}

class WindowDriver {
public:
    explicit WindowDriver(const Edition& shown) : edition(shown), window(shown) {}

    QTreeView* list() const { return listOf(window); }
    QLineEdit* searchBox() const { return searchBoxOf(window); }
    QTextEdit* notes() const { return find<QTextEdit>(window, "reNotes"); }
    QString label() const { return labelOf(window); }
    int rows() const { return rowsOf(window); }
    int currentRow() const { return currentRowOf(window); }
    QString cell(int row, int column) const { return cellOf(window, row, column); }
    SearchMessages messages() const { return messagesOf(window, edition); }
    QStringList captions() const { return captionsOf(window); }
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
        find<QAction>(window, "miResultsCopy")->trigger();
        return QGuiApplication::clipboard()->text();
    }
    void search(const QString& text) const {
        searchBox()->setText(text);
        QTest::keyClick(searchBox(), Qt::Key_Return);
    }
    // Whether all the working controls are enabled (true) or all disabled (false).
    bool workingControlsAre(bool enabled) const {
        return std::all_of(WorkingControls.begin(), WorkingControls.end(), [&](const char* name) {
            return find(window, name)->isEnabled() == enabled;
        });
    }
    bool workingControlsEnabled() const { return workingControlsAre(true); }
    bool wholeGlossaryShown() const { return showsWholeGlossary(window, edition); }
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
