/*
 * Watches one control's key presses ahead of the control itself and turns three of them into two
 * callbacks, swallowing each key it has handled.
 */
#include "app/ContextMenuKeys.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace glossary {

namespace {

// The Menu key counts whatever modifiers are held, but F10 needs Shift alone: Ctrl+Shift+F10 fails
// the exact comparison.
bool opensContextMenu(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

ContextMenuKeys::ContextMenuKeys(QWidget* control, std::function<void()> openMenu,
                                 std::function<void()> copy)
    : QObject(control), m_control(control), m_openMenu(std::move(openMenu)),
      m_copy(std::move(copy)) {
    control->installEventFilter(this);
}

bool ContextMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control || event->type() != QEvent::KeyPress) {
        return false;
    }
    // The cast relies on the type check above: KeyPress events are QKeyEvent objects.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (opensContextMenu(key)) {
        m_openMenu();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        m_copy();
        return true;
    }
    return false;
}

} // namespace glossary
