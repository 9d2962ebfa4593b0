/*
 * Watches a control through an event filter and turns its events into signals. Focus is taken from
 * the control itself and the mouse from its client area, which for a scroll area are two widgets.
 * Moves and focus pass on untouched, while a press is first sent to the control and reported
 * afterwards.
 */
#include "presentation/ControlEvents.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>

namespace glossary {

namespace {

QWidget* clientAreaOf(QWidget* control) {
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(control);
    return scrollArea != nullptr ? scrollArea->viewport() : control;
}

} // namespace

ControlEvents::ControlEvents(QWidget* control, QObject* parent)
    : QObject(parent), m_control(control), m_clientArea(clientAreaOf(control)) {
    // Without tracking, Qt sends moves only while a button is down.
    m_clientArea->setMouseTracking(true);
    m_clientArea->installEventFilter(this);
    if (m_control != m_clientArea) {
        m_control->installEventFilter(this);
    }
}

void ControlEvents::handlePressFirst(QObject* clientArea, QEvent* event) {
    // sendEvent brings the same press back through this filter; the flag lets that inner pass go
    // on to the control instead of recursing without end.
    m_pressInHand = true;
    QCoreApplication::sendEvent(clientArea, event);
    m_pressInHand = false;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control && event->type() == QEvent::FocusIn) {
        emit entered();
        return false;
    }
    if (watched != m_clientArea) {
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        emit mouseMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }
    // A double click's second press is a press too.
    const bool isPress =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!isPress || m_pressInHand) {
        return false;
    }
    handlePressFirst(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    const Qt::MouseButton button = press->button();
    const QPoint position = press->position().toPoint();
    // Handled: it must not travel on to the parents a second time.
    event->accept();
    emit mousePressed(button, position);
    // The control has already had the press, so the usual delivery stops here.
    return true;
}

} // namespace glossary
