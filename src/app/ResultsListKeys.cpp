#include "app/ResultsListKeys.h"

#include "presentation/PointedText.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace glossary {

namespace {

bool OpensContextMenu(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

ResultsListKeys::ResultsListKeys(QAbstractItemView* list, QMenu* menu, QAction* copy)
    : QObject(list), m_list(list), m_menu(menu), m_copy(copy) {}

bool ResultsListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (OpensContextMenu(key)) {
        OpenMenuAtSelectedRow();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        // The list's own copy would take the current cell; the menu's copy takes the pointed
        // column, the same text the mouse copies and drags.
        m_copy->trigger();
        return true;
    }
    return false;
}

// As with the right button, nothing opens while no row is selected.
void ResultsListKeys::OpenMenuAtSelectedRow() {
    const int row = SelectedRow(*m_list);
    if (row < 0) {
        return;
    }
    const QRect rowRect = m_list->visualRect(m_list->model()->index(row, 0));
    m_menu->popup(m_list->viewport()->mapToGlobal(rowRect.bottomLeft()));
}

} // namespace glossary
