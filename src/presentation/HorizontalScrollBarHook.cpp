#include "presentation/HorizontalScrollBarHook.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace glossary {

HorizontalScrollBarHook::HorizontalScrollBarHook(QAbstractScrollArea* list) : m_list(list) {
    hideBar();
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
}

HorizontalScrollBarHook::~HorizontalScrollBarHook() {
    if (m_list) {
        m_list->removeEventFilter(this);
        m_list->viewport()->removeEventFilter(this);
    }
}

void HorizontalScrollBarHook::hideBar() {
    if (m_list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The bar sits in a container of the scroll area; hiding the container hides the bar.
    QWidget* bar = m_list->horizontalScrollBar()->parentWidget();
    if (bar != nullptr && bar != m_list && !bar->isHidden()) {
        bar->hide();
    }
}

bool HorizontalScrollBarHook::eventFilter(QObject* /*watched*/, QEvent* event) {
    // A child leaving may be one of the list's own scroll bars going with the list.
    if (m_list && event->type() != QEvent::ChildRemoved) {
        hideBar();
    }
    return false;
}

} // namespace glossary
