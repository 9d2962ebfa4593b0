/*
 * Watches a control's client area for the start of a drag. Arming stores the press position and
 * starts a timer; a long enough move or the timeout then ends in the same report, while a release,
 * or a move without the left button, disarms. Unarmed, the filter lets events through.
 */
#include "presentation/DragDetection.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace glossary {

DragDetection::DragDetection(QWidget* control, QObject* parent) : QObject(parent) {
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(control);
    m_clientArea = scrollArea != nullptr ? scrollArea->viewport() : control;
    m_clientArea->installEventFilter(this);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &DragDetection::report);
}

void DragDetection::arm(QPoint pressPosition) {
    m_pressPosition = pressPosition;
    m_armed = true;
    m_holdTimer.start(QApplication::startDragTime());
}

void DragDetection::disarm() {
    m_armed = false;
    m_holdTimer.stop();
}

void DragDetection::report() {
    if (!m_armed) {
        return;
    }
    // Disarmed before the signal, so one press reports one drag at most, even if a slot runs its
    // own event loop.
    disarm();
    emit dragDetected();
}

bool DragDetection::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_clientArea || !m_armed) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        disarm();
        return false;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!move->buttons().testFlag(Qt::LeftButton)) {
            disarm();
            return false;
        }
        const QPoint travelled = move->position().toPoint() - m_pressPosition;
        // The distance is across plus down: with a limit of 10, a move of 6 and 4 is enough.
        if (travelled.manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        // The move starts the drag; the list must not also take it as a drag-selection.
        report();
        return true;
    }
    default:
        return false;
    }
}

} // namespace glossary
