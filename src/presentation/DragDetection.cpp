#include "presentation/DragDetection.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>

namespace glossary {

DragDetection::DragDetection(QWidget* Control, QObject* parent) : QObject(parent) {
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(Control);
    m_clientArea = scrollArea != nullptr ? scrollArea->viewport() : Control;
    m_clientArea->installEventFilter(this);
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &DragDetection::Report);
}

void DragDetection::Arm(QPoint PressPosition) {
    m_pressPosition = PressPosition;
    m_armed = true;
    m_holdTimer.start(QApplication::startDragTime());
}

void DragDetection::Disarm() {
    m_armed = false;
    m_holdTimer.stop();
}

void DragDetection::Report() {
    if (!m_armed) {
        return;
    }
    Disarm();
    emit dragDetected();
}

bool DragDetection::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_clientArea || !m_armed) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        Disarm();
        return false;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!move->buttons().testFlag(Qt::LeftButton)) {
            Disarm();
            return false;
        }
        const QPoint travelled = move->position().toPoint() - m_pressPosition;
        if (travelled.manhattanLength() < QApplication::startDragDistance()) {
            return false;
        }
        // The move starts the drag; the list must not also take it as a drag-selection.
        Report();
        return true;
    }
    default:
        return false;
    }
}

} // namespace glossary
