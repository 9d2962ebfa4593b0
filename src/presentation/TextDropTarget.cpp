/*
 * Makes a widget accept dropped text by filtering its drag events. Entering, moving and dropping
 * share one test, so what is shown as acceptable during the drag is judged again in the same way
 * at the drop. The handled events stop here, and the widget's own drop code does not run.
 */
#include "presentation/TextDropTarget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace glossary {

TextDropTarget::TextDropTarget(QWidget* target, QObject* parent)
    : QObject(parent), m_target(target) {
    m_target->setAcceptDrops(true);
    m_target->installEventFilter(this);
}

bool TextDropTarget::chooseDropAction(QDropEvent& event) {
    const QMimeData* data = event.mimeData();
    if (data == nullptr || !data->hasText()) {
        return false;
    }
    // Copy comes before link; a drag that offers only a move is refused.
    const Qt::DropActions offered = event.possibleActions();
    if (offered.testFlag(Qt::CopyAction)) {
        event.setDropAction(Qt::CopyAction);
        return true;
    }
    if (offered.testFlag(Qt::LinkAction)) {
        event.setDropAction(Qt::LinkAction);
        return true;
    }
    return false;
}

bool TextDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target) {
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto& drag = static_cast<QDropEvent&>(*event);
        drag.setAccepted(chooseDropAction(drag));
        return true;
    }
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        if (!chooseDropAction(drop)) {
            drop.ignore();
            return true;
        }
        drop.accept();
        // Stored before the signal, so the new text is in place when the slots run.
        m_text = drop.mimeData()->text();
        emit dropped();
        return true;
    }
    default:
        return false;
    }
}

} // namespace glossary
