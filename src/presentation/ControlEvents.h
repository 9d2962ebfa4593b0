#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace glossary {

// Reports the pointer and focus events of a control as the form's handlers want them:
// a button press once the control has handled it itself (a list has then selected the
// row under the pointer), every pointer movement over it, buttons held or not, and the
// focus entering it. Positions are in the control's client area (a scroll area's viewport).
class ControlEvents : public QObject {
    Q_OBJECT

public:
    ControlEvents(QWidget* control, QObject* parent);

signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    void entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lets the client area handle a press before it is reported.
    void handlePressFirst(QObject* clientArea, QEvent* event);

    QWidget* m_control;
    QWidget* m_clientArea;
    bool m_pressInHand = false;
};

} // namespace glossary
