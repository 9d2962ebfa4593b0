#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace glossary {

// Keyboard access to what a control's context menu otherwise offers the mouse only: the Menu
// key and Shift+F10 open the menu, and Ctrl+C runs its copy in place of the control's own.
// Installed as an event filter on the control, which owns it.
class ContextMenuKeys : public QObject {
    Q_OBJECT

public:
    ContextMenuKeys(QWidget* control, std::function<void()> openMenu, std::function<void()> copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    std::function<void()> m_openMenu;
    std::function<void()> m_copy;
};

} // namespace glossary
