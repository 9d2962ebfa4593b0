#pragma once

#include "search/ResultRow.h"
#include "search/SearchOptions.h"

#include <QFrame>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;
class QTreeView;

namespace glossary {

struct WindowTexts;

class DragDetection;
class HorizontalScrollBarHook;
class ResultsListModel;
class TextDragSource;

// The results pane: the list of pairs with its own scroll bar, the row menu that copies the
// chosen term (right button, Menu key, Shift+F10; Ctrl+C copies), and dragging a term out.
// Which term of the row is meant, the pointer or the keyboard chooses, whichever did last: the
// column under the pointer's last move, or the current cell's column that Left and Right move.
class ResultsPane : public QFrame {
    Q_OBJECT

public:
    explicit ResultsPane(QWidget* clientArea);
    ~ResultsPane() override;
    ResultsPane(const ResultsPane&) = delete;
    ResultsPane& operator=(const ResultsPane&) = delete;

    // The rows in one reset of the list, in one column or two, the languages in order.
    void showRows(const std::vector<ResultRow>& rows, bool twoLanguages,
                  DisplayOrder order = DisplayOrder::Lang1First);
    void clear();
    void selectRow(int row, bool scrollToTop);
    // The selected row, or -1.
    int selectedRow() const;
    QString captionOf(int row) const;
    void setColumnWidths(int column1, int column2);
    int listWidth() const;
    void setListWidth(int width);
    // The list and the pane back to the design's measures, the scroll bar at the list's right.
    void fitFixedGeometry();
    void placeScrollBar();
    void narrow(int by);
    // languages: the two languages in their own order, as the search row names them.
    void applyTexts(const WindowTexts& texts, const QString& languages);
    // Keeps the list free of a horizontal scroll bar until releaseList.
    void holdList();
    void releaseList();
    QWidget* list() const;

signals:
    void rowSelected();

private:
    void pointerMoved(QPoint position);
    void pressed(Qt::MouseButton button, QPoint position);
    void openMenuAtRow();
    void copyChosenText();
    void keyboardChoseColumn(int column);
    void nameColumns();
    void dragPressedText();
    void syncScrollBar();

    QTreeView* m_list = nullptr;
    ResultsListModel* m_model = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_copy = nullptr;
    TextDragSource* m_dragSource = nullptr;
    DragDetection* m_dragDetection = nullptr;
    std::unique_ptr<HorizontalScrollBarHook> m_hook;
    int iColumn1Width = 0;
    int iColumn2Width = 0;
    int iLastMouseX = 1;
    // The column Left and Right last chose, and whether the pointer moved since.
    int m_keyboardColumn = 0;
    bool m_pointerChoseLast = false;
    // The languages in their own order, and the order the list shows them in.
    QStringList m_languageNames;
    DisplayOrder m_order = DisplayOrder::Lang1First;
    // The term under the press that armed the drag: the list may select and scroll to other
    // rows before the pointer has gone far enough to start the drag.
    std::optional<QString> m_pressedText;
};

} // namespace glossary
