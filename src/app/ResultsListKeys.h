#pragma once

#include <QObject>

class QAbstractItemView;
class QAction;
class QMenu;

namespace glossary {

// Keyboard access to what the results list otherwise offers the mouse only: the Menu key and
// Shift+F10 open the list's menu at the selected row, and Ctrl+C runs the menu's copy.
// Installed as an event filter on the list, which owns it.
class ResultsListKeys : public QObject {
    Q_OBJECT

public:
    ResultsListKeys(QAbstractItemView* list, QMenu* menu, QAction* copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenMenuAtSelectedRow();

    QAbstractItemView* m_list;
    QMenu* m_menu;
    QAction* m_copy;
};

} // namespace glossary
