/*
 * Builds and runs the results list: a tree view over its own model, a separate scroll bar, a copy
 * menu and dragging of text. Rows come in through showRows, and a change of selection goes out as
 * rowSelected. Pointer moves and the Left and Right keys both choose a column; whichever acted
 * last decides what a copy takes, while a drag carries the text picked at the press. The view's
 * hidden scroll bar holds the real position and the pane's bar mirrors it in both directions.
 * setColumnWidths stores widths that the next showRows applies to the header.
 */
#include "app/ResultsPane.h"

#include "app/ContextMenuKeys.h"
#include "app/FormControls.h"
#include "app/ResultsListModel.h"
#include "app/WindowTexts.h"
#include "presentation/ControlEvents.h"
#include "presentation/DragDetection.h"
#include "presentation/HorizontalScrollBarHook.h"
#include "presentation/PlainTextClipboard.h"
#include "presentation/PointedText.h"
#include "presentation/TextDragSource.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <utility>

namespace glossary {

namespace {

// The list. Left and Right move the current cell between the columns, so that the keyboard
// chooses which term of a row is meant. Qt's tree view tells screen readers that the new
// current cell has the focus even while the focus is elsewhere (the caret typing in the search
// box); it tells them here only while the list has the focus.
class ResultsView : public QTreeView {
public:
    // Both callbacks are called without a check, so neither may be empty: calling an empty
    // std::function throws.
    ResultsView(QWidget* parent, std::function<void(int)> columnChosen,
                std::function<void()> geometriesUpdated)
        : QTreeView(parent), m_columnChosen(std::move(columnChosen)),
          m_geometriesUpdated(std::move(geometriesUpdated)) {}

protected:
    // The view sets its scroll bar's range before its page step; the pane's own scroll bar
    // follows once both are set.
    void updateGeometries() override {
        QTreeView::updateGeometries();
        m_geometriesUpdated();
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus()) {
            QTreeView::currentChanged(current, previous);
        } else {
            // The tree view adds only the focus event, and its full-row focus is not used.
            QAbstractItemView::currentChanged(current, previous);
        }
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex current = currentIndex();
        // Other moves, and Left or Right without a current cell, keep the tree view's own
        // behaviour.
        if ((action != MoveLeft && action != MoveRight) || !current.isValid()) {
            return QTreeView::moveCursor(action, modifiers);
        }
        // Past either edge the sibling is an invalid index and the cell stays where it is. With
        // two columns, Right from column 0 gives column 1; Right again asks for column 2, gets
        // nothing and reports no new choice.
        const QModelIndex beside =
            current.siblingAtColumn(current.column() + (action == MoveRight ? 1 : -1));
        if (!beside.isValid()) {
            return current;
        }
        m_columnChosen(beside.column());
        return beside;
    }

private:
    std::function<void(int)> m_columnChosen;
    std::function<void()> m_geometriesUpdated;
};

} // namespace

ResultsPane::ResultsPane(QWidget* clientArea) : QFrame(clientArea) {
    makePanel(*this, "pResults", {8, 8, 500, 198}, "plain");
    m_list = place<ResultsView>(
        this, "lvResults", QRect{0, 0, 500, 198},
        [this](int column) { keyboardChoseColumn(column); }, [this] { syncScrollBar(); });
    m_model = new ResultsListModel(m_list);
    // Setting the model also creates the selection model that the constructor connects to further
    // down, so this has to come first.
    m_list->setModel(m_model);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // Lets the view measure one row and use that height for the rest, which matters when a search
    // fills in many rows.
    m_list->setUniformRowHeights(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hidden bar still keeps its range and value, and the pane's own bar is driven from them.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The menu is opened by pressed and openMenuAtRow; this policy keeps Qt from handling the
    // right button as a context menu request of its own.
    m_list->setContextMenuPolicy(Qt::PreventContextMenu);
    // A stretched last column would take up the spare width and override the one showRows gives
    // it.
    m_list->header()->setStretchLastSection(false);

    m_scrollBar = place<QScrollBar>(this, "scrResults", {481, 0, 19, 198});
    m_scrollBar->setOrientation(Qt::Vertical);
    // Starting values, replaced when syncScrollBar copies those of the view's bar.
    m_scrollBar->setRange(0, 100);
    m_scrollBar->setPageStep(11);
    m_scrollBar->setSingleStep(1);
    // Using the bar leaves the keyboard focus where it was.
    m_scrollBar->setFocusPolicy(Qt::NoFocus);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menuResults"));
    m_copy = m_menu->addAction(QString());
    m_copy->setObjectName(QStringLiteral("miResultsCopy"));

    QScrollBar* viewBar = m_list->verticalScrollBar();
    connect(viewBar, &QScrollBar::rangeChanged, this, &ResultsPane::syncScrollBar);
    // The two bars set each other without looping, because setValue is silent when the value does
    // not change. If the user moves the pane's bar to 40, the view's bar goes to 40 and calls
    // back, and the pane's bar is already there.
    connect(viewBar, &QScrollBar::valueChanged, m_scrollBar, &QScrollBar::setValue);
    connect(m_scrollBar, &QScrollBar::valueChanged, viewBar, &QScrollBar::setValue);

    m_dragSource = new TextDragSource(m_list, this);
    m_dragSource->setObjectName(QStringLiteral("DropTextSource1"));
    m_dragDetection = new DragDetection(m_list, this);
    connect(m_dragDetection, &DragDetection::dragDetected, this, &ResultsPane::dragPressedText);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPane::rowSelected);
    // The pointer's moves are seen before the drag detection sees them.
    const auto* events = new ControlEvents(m_list, this);
    connect(events, &ControlEvents::mouseMoved, this, &ResultsPane::pointerMoved);
    connect(events, &ControlEvents::mousePressed, this, &ResultsPane::pressed);
    connect(m_copy, &QAction::triggered, this, &ResultsPane::copyChosenText);
    // The copy key triggers the menu's action instead of calling copyChosenText directly, so key
    // and menu follow one path.
    new ContextMenuKeys(
        m_list, [this] { openMenuAtRow(); }, [this] { m_copy->trigger(); });
}

// Defined here because deleting the hook needs its complete type, which this file includes.
ResultsPane::~ResultsPane() = default;

void ResultsPane::showRows(const std::vector<ResultRow>& rows, bool twoLanguages,
                           DisplayOrder order) {
    // Stored before nameColumns, which reads it to put the names in the order of the columns.
    m_order = order;
    nameColumns();
    m_model->setRows(rows, twoLanguages ? 2 : 1);
    // The widths come after the rows: an emptied model has no columns, so the header has no
    // sections to size until setRows has run. Section 1 exists only with two languages.
    m_list->header()->resizeSection(0, iColumn1Width);
    if (twoLanguages) {
        m_list->header()->resizeSection(1, iColumn2Width);
    }
}

void ResultsPane::clear() {
    m_model->clear();
}

void ResultsPane::selectRow(int row, bool scrollToTop) {
    // Keeps the column the keyboard chose, as far as the list has it. Choice 1 in a one-column
    // list gives min(1, 0) = 0. With no columns the result is -1, raised to 0, and index() then
    // returns an invalid index.
    const int column = std::min(m_keyboardColumn, m_model->columnCount() - 1);
    const QModelIndex index = m_model->index(row, std::max(column, 0));
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index, scrollToTop ? QAbstractItemView::PositionAtTop
                                        : QAbstractItemView::EnsureVisible);
}

int ResultsPane::selectedRow() const {
    return selectedRowOf(*m_list);
}

// The row must exist: the model looks it up with at(), which throws for a row out of range,
// including the negative one selectedRow gives when nothing is selected.
QString ResultsPane::captionOf(int row) const {
    return m_model->row(row).caption;
}

// The first width is also the column boundary for copying and dragging, and there it counts at
// once, before the header is resized.
void ResultsPane::setColumnWidths(int column1, int column2) {
    iColumn1Width = column1;
    iColumn2Width = column2;
}

int ResultsPane::listWidth() const {
    return m_list->width();
}

void ResultsPane::setListWidth(int width) {
    m_list->resize(width, m_list->height());
}

// Resets the horizontal measures to those of the constructor and keeps the current vertical
// positions and heights.
void ResultsPane::fitFixedGeometry() {
    setGeometry(8, y(), 500, height());
    m_list->setGeometry(0, m_list->y(), 500, m_list->height());
    m_scrollBar->resize(19, m_scrollBar->height());
}

// Works from the list's present width, so it belongs after a change of that width: 500 puts the
// bar at x 484.
void ResultsPane::placeScrollBar() {
    m_scrollBar->move(m_list->width() - 16, m_scrollBar->y());
}

// Pane and list shrink by the same amount; the scroll bar is left for placeScrollBar to move.
void ResultsPane::narrow(int by) {
    resize(width() - by, height());
    m_list->resize(m_list->width() - by, m_list->height());
}

void ResultsPane::applyTexts(const WindowTexts& texts, const QString& languages) {
    m_copy->setText(texts.strings.CopyText);
    // Held as language 1, then language 2, whatever the display order, so that nameColumns can
    // arrange them afresh for each fill.
    m_languageNames = QStringList{texts.names.lang1, texts.names.lang2};
    nameColumns();
    describeControl(m_list, texts.title, languages);
    describeControl(m_scrollBar, texts.title, languages);
}

// Holding a second time makes the new hook before the old one is destroyed.
void ResultsPane::holdList() {
    m_hook = std::make_unique<HorizontalScrollBarHook>(m_list);
}

void ResultsPane::releaseList() {
    m_hook.reset();
}

QWidget* ResultsPane::list() const {
    return m_list;
}

void ResultsPane::pointerMoved(QPoint position) {
    iLastMouseX = position.x();
    m_pointerChoseLast = true;
}

// The column outlives the current rows: selectRow uses it again after the next fill.
void ResultsPane::keyboardChoseColumn(int column) {
    m_keyboardColumn = column;
    m_pointerChoseLast = false;
}

void ResultsPane::nameColumns() {
    // Until applyTexts has stored both names there is nothing to show, and at(1) would be out of
    // range.
    if (m_languageNames.size() < 2) {
        return;
    }
    const bool lang1First = m_order == DisplayOrder::Lang1First;
    m_model->setColumnNames(
        {m_languageNames.at(lang1First ? 0 : 1), m_languageNames.at(lang1First ? 1 : 0)});
}

void ResultsPane::pressed(Qt::MouseButton button, QPoint position) {
    const QPoint pointer = QCursor::pos();
    const bool rowSelected = selectedRow() >= 0;
    if (button == Qt::RightButton && rowSelected) {
        m_menu->popup(pointer);
    } else if (button == Qt::LeftButton && rowSelected) {
        // The text is fixed at the press, because the pointer may have crossed into the other
        // column by the time the movement counts as a drag.
        m_pressedText = pointedText(*m_list, iLastMouseX, iColumn1Width);
        m_dragDetection->arm(position);
    }
}

// As with the right button, nothing opens while no row is selected.
void ResultsPane::openMenuAtRow() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    const QRect rowRect = m_list->visualRect(m_model->index(row, 0));
    m_menu->popup(m_list->viewport()->mapToGlobal(rowRect.bottomLeft()));
}

// With a first column 250 wide, the keyboard's column 0 becomes x 0 and column 1 becomes x 251,
// just past the boundary.
void ResultsPane::copyChosenText() {
    // The keyboard's column is taken as a pointer over it would take it.
    const int chosenX =
        m_pointerChoseLast ? iLastMouseX : (m_keyboardColumn == 0 ? 0 : iColumn1Width + 1);
    if (const std::optional<QString> text = pointedText(*m_list, chosenX, iColumn1Width)) {
        copyPlainText(*text);
    }
}

void ResultsPane::dragPressedText() {
    // Takes the text out as it reads it, so one press feeds at most one drag. A press that found
    // no text starts none.
    const std::optional<QString> text = std::exchange(m_pressedText, std::nullopt);
    if (text) {
        m_dragSource->drag(*text);
    }
}

void ResultsPane::syncScrollBar() {
    if (m_scrollBar == nullptr) { // the view lays itself out while the pane is being made
        return;
    }
    const QScrollBar* viewBar = m_list->verticalScrollBar();
    // The range goes first because setValue clamps to it: with an old maximum of 100, a view
    // position of 150 would be cut to 100.
    m_scrollBar->setRange(viewBar->minimum(), viewBar->maximum());
    m_scrollBar->setPageStep(viewBar->pageStep());
    m_scrollBar->setValue(viewBar->value());
}

} // namespace glossary
